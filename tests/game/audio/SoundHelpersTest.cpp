/*
 * Checks the small components that scenes use to steer sound. BgmHelper switches the closed mode
 * and pauses or resumes the live player's music, BgmAudioHelper keeps one song's source in step
 * with the music setting, and AudioListHelper passes a numbered clip to its listeners. The tests
 * share the fixture's configuration and event hub, and several create a helper before the player
 * or the hub exists, because scenes may load in that order.
 */
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/AudioListHelper.h"
#include "game/utils/BgmAudioHelper.h"
#include "game/utils/BgmHelper.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

class SoundHelpersTest : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
    }
};

TEST_F(SoundHelpersTest, BgmHelperLiftsTheClosedModeWhenItStartsAndRaisesTheSettings) {
    int raised = 0;
    Hub()->OnUpdateSetting.Add(this, [&] { ++raised; });
    // The mode is set before the helper exists, so the false read below can only come from the
    // helper's start within the one frame stepped.
    AudioAssistant::SetClosedBgm(true);
    engine::GameObject::Create("Popup")->AddComponent<BgmHelper>();
    world.StepFrames(1);
    EXPECT_FALSE(AudioAssistant::closedBgm());
    EXPECT_EQ(raised, 1);
}

TEST_F(SoundHelpersTest, BgmHelperPausesAndResumesTheLivePlayersMusic) {
    auto* helper = engine::GameObject::Create("Piano")->AddComponent<BgmHelper>();
    helper->TurnOffBgm();  // no player yet: nothing happens
    helper->TurnOnBgm();

    AudioAssistant* assistant = MakeAssistant();
    // Zero is passed for both remaining arguments, and two frames are stepped so that the song is
    // playing before it is paused.
    assistant->PlayMusic("Garden", 0, 0);
    world.StepFrames(2);
    ASSERT_TRUE(assistant->music->isPlaying());
    helper->TurnOffBgm();
    EXPECT_FALSE(assistant->music->isPlaying());
    helper->TurnOnBgm();
    EXPECT_TRUE(assistant->music->isPlaying());
}

TEST_F(SoundHelpersTest, BgmHelperWorksWithoutAnEventHub) {
    auto* helper = engine::GameObject::Create("Popup")->AddComponent<BgmHelper>();
    helper->EnableClosed();
    EXPECT_TRUE(AudioAssistant::closedBgm());
    EXPECT_FALSE(EventGlobalManager::HasInstance());  // never made one
}

TEST_F(SoundHelpersTest, BgmAudioHelperFollowsTheMusicSettingWhenEnabledAndOnEachChange) {
    // The music was switched off before the song's scene loaded.
    GameManager* gm = MakeGameManager(1, 0);
    Hub();
    engine::GameObject* go = engine::GameObject::Create("Song");
    // The object stays inactive while its source and normalVolume are set, so the helper is first
    // enabled with everything in place. Activating it earlier would enable it with a default
    // volume and perhaps no source.
    go->SetActive(false);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(ClipOf("SongA"));
    source->SetVolume(0.3f);
    auto* song = go->AddComponent<BgmAudioHelper>();
    song->normalVolume = 0.8f;
    go->SetActive(true);
    EXPECT_EQ(song->source.get(), source);  // its own source when none is authored
    EXPECT_EQ(source->volume(), 0.0f);      // silent from the start, not at its authored 0.3

    gm->data.setting.musicVolume = 1;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    gm->data.setting.musicVolume = 0;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_EQ(source->volume(), 0.0f);
    // The setting acts as a switch for this song and not as a factor: 0.2 gives the full 0.8, not
    // 0.2 * 0.8 = 0.16.
    gm->data.setting.musicVolume = 0.2f;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    song->Play();
    EXPECT_TRUE(song->IsPlaying());
    song->Stop();
    EXPECT_FALSE(song->IsPlaying());

    song->SetEnabled(false);  // no longer listens
    // A helper still listening would drop the source to 0 here; the volume left at 0.8 proves that
    // disabling it unsubscribed it.
    gm->data.setting.musicVolume = 0;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(SoundHelpersTest, BgmAudioHelperWithoutASourceDoesNothing) {
    MakeGameManager();
    auto* song = engine::GameObject::Create("Song")->AddComponent<BgmAudioHelper>();
    song->Play();
    // Called directly, so the handler itself has to cope with the missing source.
    song->HandleUpdateSettings();
    EXPECT_FALSE(song->IsPlaying());
}

TEST_F(SoundHelpersTest, AudioListHelperHandsOutAClipByNumberFromOne) {
    auto* list = engine::GameObject::Create("Chew")->AddComponent<AudioListHelper>();
    list->clips = {ClipOf("Button"), ClipOf("Door")};
    std::vector<engine::AudioClip*> handed;
    list->onPlay.AddListener(this, [&](engine::AudioClip* clip) { handed.push_back(clip); });
    // Numbers count from one and the list holds two clips, so 0, 3 and -1 hand out nothing, while
    // 1 gives Button and 2 gives Door.
    for (int number : {0, 3, -1, 1, 2})
        list->Play(number);
    EXPECT_EQ(handed, (std::vector<engine::AudioClip*>{ClipOf("Button"), ClipOf("Door")}));
}

TEST_F(SoundHelpersTest, AnAuthoredListPlaysItsClipOnASource) {
    world.content().AddFile("scenes/Eat.json", R"({"objects": [
        {"id": "mouth", "name": "Mouth", "components": [
            {"type": "AudioSource", "playOnAwake": false},
            {"type": "AudioListHelper",
             "clips": [{"asset": "audio/Test.json#Click"}, {"asset": "audio/Test.json#Door"}],
             "onPlay": [{"target": "mouth", "call": "PlayOneShot"}]}]}]})");
    auto built = world.content().LoadObjects("scenes/Eat.json", world.activeScene());
    ASSERT_TRUE(built.ok()) << built.ErrorText();
    // Number 2 picks Door, and the authored onPlay entry passes it to PlayOneShot on the source of
    // the same object.
    built.value[0]->GetComponent<AudioListHelper>()->Play(2);
    ASSERT_EQ(backend().plays().size(), 1u);
    EXPECT_EQ(backend().plays()[0].clip, "Door");
    EXPECT_EQ(backend().plays()[0].source, "Mouth");
}

}  // namespace
}  // namespace game
