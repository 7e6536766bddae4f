// The shipped game run headless in this process, heard through the recording audio backend and
// seen through the render settings: the level's music, the quests' sounds and the level's time of
// day.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/session/ProjectSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/Asset.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/RenderSettings.h"
#include "game/Database.h"
#include "game/GameManager.h"
#include "game/gameplay/time/TimeController.h"
#include "game/level/LevelManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

namespace fs = std::filesystem;

class ShippedGameAudioTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedGameAudioTest() : ShippedWorldTest("audio") {}

    // Loads the start scene and plays until the level has started.
    void Start() { StartLevel(); }
    // Marks a shipped step done, as its household object would, then lets a few frames pass.
    void Done(const std::string& step) {
        auto asset = engine::Assets::Load<game::QuestStepConfig>(step);
        ASSERT_TRUE(asset) << step;
        asset->Done();
        Seconds(0.1f);
    }

    engine::NullAudioBackend& backend() { return engine::AudioSystem::Of(*world).nullBackend(); }
    int Plays(const std::string& clip) { return int(backend().PlaysOf(clip).size()); }
    std::vector<std::string> MusicStarts() {
        std::vector<std::string> tracks;
        for (const engine::PlayRecord& r : backend().plays())
            if (r.source == "Music") tracks.push_back(r.clip);
        return tracks;
    }
    std::shared_ptr<engine::Material> Sky(const char* id) {
        return engine::Assets::Load<engine::MaterialAsset>(std::string("rendering/Sky.json#") + id)
            ->material();
    }
    engine::Light* Sun() { return engine::GameObject::Find("Sun")->GetComponent<engine::Light>(); }
};

TEST_F(ShippedGameAudioTest, LevelOnePlaysItsMusicTheQuestSoundsAndItsMorning) {
    Start();
    const std::set<std::string> songs{"HomeMorning", "HomeAfternoon", "GardenDay"};

    // The level's music: one of the shipped tracks on the looping music source, faded in to the
    // configuration's level times the saved music volume.
    Seconds(1);
    ASSERT_EQ(MusicStarts().size(), 1u);
    EXPECT_TRUE(songs.count(MusicStarts()[0])) << MusicStarts()[0];
    auto* music = engine::GameObject::Find("Managers/Music")->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    // Level 1 is a morning: its sky and a low, warm sun.
    EXPECT_EQ(engine::RenderSettings::skybox(), Sky("morning"));
    EXPECT_FLOAT_EQ(Sun()->intensity, 0.9f);
    game::TimeOfDay applied;
    ASSERT_TRUE(game::TimeController::TryGetAppliedTime(applied));
    EXPECT_EQ(applied, game::TimeOfDay::Morning);

    // Each step done ticks; each quest finished sounds its completion, on the effects source.
    Done("config/quests/FeedBaby.json#pick_milk_bottle");
    Done("config/quests/FeedBaby.json#mix_milk");
    EXPECT_EQ(Plays("StepComplete"), 2);
    EXPECT_EQ(Plays("QuestComplete"), 0);
    Done("config/quests/FeedBaby.json#feed_baby");
    EXPECT_EQ(Plays("StepComplete"), 3);
    EXPECT_EQ(Plays("QuestComplete"), 1);
    EXPECT_EQ(backend().PlaysOf("QuestComplete")[0].source, "Sfx");
    EXPECT_FLOAT_EQ(backend().PlaysOf("QuestComplete")[0].volume, 1.0f);
    Done("config/quests/MakeBreakfast.json#take_bread");
    Done("config/quests/MakeBreakfast.json#toast_bread");
    Done("config/quests/MakeBreakfast.json#take_toast");
    Done("config/quests/MakeBreakfast.json#eat_toast");
    EXPECT_EQ(Plays("StepComplete"), 7);
    EXPECT_EQ(Plays("QuestComplete"), 2);
    Done("config/quests/SettleIn.json#pick_cup");
    Done("config/quests/SettleIn.json#turn_on_lamp");
    EXPECT_EQ(Plays("StepComplete"), 9);
    EXPECT_EQ(Plays("QuestComplete"), 3);

    // A step done that no quest waits for ticks nothing.
    Done("config/quests/TidyUp.json#clean_stain");
    EXPECT_EQ(Plays("StepComplete"), 9);

    // Tidying up, the coffee and the goodbye are offered 2 s later; finishing them ends the
    // level, and 2 s after that level 2 starts in the afternoon with a newly chosen track.
    Seconds(2.5f);
    for (const char* step : {"pick_coffee_cup", "fill_cup", "take_coffee", "drink_coffee"})
        Done(std::string("config/quests/MakeCoffee.json#") + step);
    Done("config/quests/TidyUp.json#clean_stain");
    Done("config/quests/TidyUp.json#throw_trash");
    Done("config/quests/SayGoodbye.json#start_waving");
    Done("config/quests/SayGoodbye.json#see_off");
    EXPECT_EQ(Plays("QuestComplete"), 6);
    EXPECT_EQ(engine::RenderSettings::skybox(), Sky("morning"));
    Seconds(2.5f);
    EXPECT_EQ(game::GameManager::Instance()->data.userLevelData.Level(), 1);
    EXPECT_EQ(engine::RenderSettings::skybox(), Sky("afternoon"));
    EXPECT_FLOAT_EQ(Sun()->intensity, 1.1f);
    // The new level chose its music again (the same track keeps playing where it was).
    EXPECT_TRUE(music->isPlaying());
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_TRUE(songs.count(music->clip()->name())) << music->clip()->name();
    // Music, the quest effects, the quest-complete banner's sounds, the crackle of level 2's
    // kitchen fire and the baby's giggles at its happy moments are the only sounds of the run.
    for (const engine::PlayRecord& r : backend().plays()) {
        if (r.source == "Music") continue;
        EXPECT_TRUE(r.clip == "StepComplete" || r.clip == "QuestComplete" ||
                    r.clip == "OpenPopup" || r.clip == "ClosePopup" || r.clip == "Flames" ||
                    r.clip.rfind("Giggle", 0) == 0)
            << r.clip;
    }
}

TEST_F(ShippedGameAudioTest, WithSoundAndMusicOffNothingIsHeard) {
    game::GameData saved;
    saved.setting.soundVolume = 0;
    saved.setting.musicVolume = 0;
    ASSERT_TRUE(game::Database::SaveData(saved));
    Start();
    Seconds(1);
    Done("config/quests/FeedBaby.json#pick_milk_bottle");
    ASSERT_EQ(Plays("StepComplete"), 1);
    EXPECT_EQ(backend().PlaysOf("StepComplete")[0].volume, 0.0f);
    auto* music = engine::GameObject::Find("Managers/Music")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(music->volume(), 0.0f);
}

}  // namespace
