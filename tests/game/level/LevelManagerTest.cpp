/*
 * Drives the level manager from the saved level number through to the load of the next level. A
 * test sets the saved data first, calls Init, and then finishes quests by marking their steps
 * done, which makes the quest runner drop the quest and the manager record it under a key of quest
 * id and saved level number. Finishing the last quest raises the number at once, while new quests
 * and the next level come 2 s later, so the tests move game time by hand. The remaining cases
 * cover extreme level numbers, quests from outside the level, step tracking, step resets and
 * music.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/AnalyticManager.h"
#include "game/config/SoundConfig.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/level/LevelConfigGroup.h"
#include "game/utils/AudioAssistant.h"
#include "tests/game/level/LevelFixture.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class LevelManagerTest : public testing::LevelFixture {
protected:
    // Plays every step of the quest.
    void Finish(const std::string& questId) {
        QuestConfig* q = Quest(questId);
        for (const auto& entry : q->steps)
            entry.stepConfig->Done();
        // No frame is run before this check: the quest has to leave during the last Done call, so
        // callers can read the saved map straight away. The quest should be active when this
        // helper is called, or there is no removal to record.
        ASSERT_FALSE(quests->CheckQuestStillExist(q)) << questId;
    }
    // Steps of 0.05 s are fine enough to check either side of the 2 s delays: 1.9 s is still
    // before the moment, and another 0.15 s makes 2.05 s, just past it.
    void Wait(float seconds) { world.Advance(seconds, 0.05f); }
};

TEST_F(LevelManagerTest, TheSavedLevelLoadsWithItsOpenQuests) {
    levels->Init();

    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], Get<LevelConfig>("morning"));
    EXPECT_EQ(levels->CurrentLevelConfig(), loaded[0]);
    // Quest 3 is missing because it requires quests 1 and 2, and neither is done yet.
    EXPECT_EQ(ActiveNames(), (Names{"Bottle", "Floor"}));
}

// Something the player can look at.
class Sight : public engine::Behaviour, public IGameObject {
public:
    engine::GameObject* Context() override { return gameObject(); }
};

TEST_F(LevelManagerTest, ALevelStartEmptiesTheSharedInteractionRecord) {
    InteractData record;
    auto* sight = engine::GameObject::Create("Sight")->AddComponent<Sight>();
    record.SetViewingItem(sight);
    // The manager gets a plain pointer to a local variable, so the test has to take it back before
    // it ends.
    levels->interactData = &record;

    levels->Init();

    EXPECT_EQ(record.ViewingItem(), nullptr);
    EXPECT_EQ(record.HighlightType(), HighlightInteract::None);
    // The manager outlives the record. The checks above are EXPECTs, which do not return early, so
    // this line is reached even when they fail.
    levels->interactData = nullptr;
}

// With three authored levels, saved level 7 picks index 7 % 3 = 1, the afternoon level, but its
// quest is recorded as "12_7" and not "12_1".
TEST_F(LevelManagerTest, ASavedLevelPastTheAuthoredOnesCyclesWithKeysOfTheSavedNumber) {
    Saved().SetLevel(7);
    // Marks quest 12 done for saved level 1. The same authored level played as number 7 has its
    // own key, so the quest must still be offered.
    Saved().CompleteLevelQuest(12, 1);

    levels->Init();

    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], Get<LevelConfig>("afternoon"));
    EXPECT_EQ(ActiveNames(), (Names{"Garden"}));
    // The entry is present with the value false as soon as the quest is offered, and it turns true
    // when the quest is finished.
    ASSERT_TRUE(Saved().levelQuestsDoneMap.ContainsKey("12_7"));
    EXPECT_FALSE(Saved().levelQuestsDoneMap["12_7"]);

    Finish("q12");
    EXPECT_TRUE(Saved().levelQuestsDoneMap["12_7"]);
    EXPECT_EQ(Saved().Level(), 8);
}

// 2147483647 % 3 is 1, so this is the afternoon level with quest 12. Adding one to the number
// would overflow, so it has to stay where it is.
TEST_F(LevelManagerTest, TheLevelNumberStopsAtTheLargestNumber) {
    Saved().SetLevel(INT_MAX);
    levels->Init();
    ASSERT_EQ(loaded.size(), 1u);

    Finish("q12");

    EXPECT_EQ(Saved().Level(), INT_MAX);
    // The number cannot show that the level ended, but the cleared current level does.
    EXPECT_EQ(levels->CurrentLevelConfig(), nullptr);
}

TEST_F(LevelManagerTest, ANegativeSavedLevelLoadsTheFirstLevel) {
    Saved().SetLevel(-3);

    levels->Init();

    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], Get<LevelConfig>("morning"));
    // Only the choice of level falls back to the first one. The key keeps the saved number, sign
    // included.
    EXPECT_TRUE(Saved().levelQuestsDoneMap.ContainsKey("1_-3"));
}

TEST_F(LevelManagerTest, AQuestWaitingForTwoOthersIsOffered2sAfterTheSecondIsRemoved) {
    levels->Init();
    Finish("q1");
    EXPECT_TRUE(Saved().levelQuestsDoneMap["1_0"]);
    // Longer than the 2 s delay, so quest 3 is held back by the open quest 2 and not by the clock.
    Wait(2.5f);
    EXPECT_EQ(ActiveNames(), (Names{"Floor"}));

    Finish("q2");
    EXPECT_TRUE(Saved().levelQuestsDoneMap["2_0"]);
    Wait(1.9f);
    EXPECT_FALSE(Active("q3"));
    Wait(0.15f);
    EXPECT_EQ(ActiveNames(), (Names{"Meal"}));
    // No quest was active for 2 s, yet the level did not count as finished because quest 3 was
    // still to come.
    EXPECT_EQ(Saved().Level(), 0);
}

TEST_F(LevelManagerTest, FinishingTheLevelRaisesItAndLoadsTheNextOne2sLater) {
    levels->Init();
    Finish("q1");
    Finish("q2");
    Wait(2.1f);
    ASSERT_TRUE(Active("q3"));

    Finish("q3");
    EXPECT_EQ(Saved().Level(), 1);
    // The finished level is let go at once, so no level is current during the 2 s before the next
    // load.
    EXPECT_EQ(levels->CurrentLevelConfig(), nullptr);
    EXPECT_TRUE(Saved().levelQuestsDoneMap["3_0"]);
    Wait(1.9f);
    EXPECT_EQ(loaded.size(), 1u);

    Wait(0.15f);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], Get<LevelConfig>("afternoon"));
    EXPECT_EQ(ActiveNames(), (Names{"Garden"}));
}

TEST_F(LevelManagerTest, ARemovalDuringTheWaitAfterALevelLoadsTheNextLevelOnlyOnce) {
    Saved().SetLevel(1);
    levels->Init();
    Finish("q12");
    ASSERT_EQ(Saved().Level(), 2);
    // Quest 12 left at 0 s, so the next level is due at 2 s. The pet quest leaves at 1 s and
    // starts a second wait that ends at 3 s.
    Wait(1.0f);
    // A quest outside the level (a pet quest) leaves while no level is loaded: nothing recorded.
    quests->AddQuest(Quest("qPet"));
    Finish("qPet");
    EXPECT_FALSE(Saved().levelQuestsDoneMap.ContainsKey("0_2"));

    // Now at 2.1 s: the first wait is over and the second is not. The next wait of 1.5 s goes to
    // 3.6 s, past both.
    Wait(1.1f);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], Get<LevelConfig>("evening"));
    EXPECT_EQ(ActiveNames(), (Names{"Dinner"}));

    // The second routine finds the level loaded and only offers what is open.
    Wait(1.5f);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(ActiveNames(), (Names{"Dinner"}));
    EXPECT_EQ(Saved().Level(), 2);
}

TEST_F(LevelManagerTest, ARemovedQuestOutsideTheLevelRecordsNothing) {
    levels->Init();
    // Counted after Init, because offering the level's quests adds entries of its own.
    const auto keys = Saved().levelQuestsDoneMap.size();
    quests->AddQuest(Quest("qPet"));
    Finish("qPet");

    EXPECT_EQ(Saved().levelQuestsDoneMap.size(), keys);
    EXPECT_EQ(Saved().Level(), 0);
    EXPECT_TRUE(gm->data.user.completeQuestSteps.empty());
}

TEST_F(LevelManagerTest, StepsOfLevelQuestsAreTrackedOncePerSavedGame) {
    // The analytics facade records them.
    ASSERT_NE(AnalyticManager::Instance(), nullptr);
    levels->Init();
    Step("s1a")->Done();
    // Reports the same step a second time, which must not add a second entry.
    levels->CompleteStep(Step("s1a"));
    Step("s1b")->Done();
    // A step no active quest holds is reported nowhere.
    levels->CompleteStep(Step("s21"));

    // Each entry is the track id of the level quest and the index of the step: quest 1 has track
    // id 10 and two steps, which gives 10_0 and 10_1.
    EXPECT_EQ(gm->data.user.completeQuestSteps, (Names{"10_0", "10_1"}));
}

TEST_F(LevelManagerTest, TheConfiguredStepsAreClearedSilentlyAtEachLevelStart) {
    QuestStepConfig* pet = Step("sPet");
    pet->SetIsDone(true);
    int resets = 0;
    // Counts reset events. The flag must be cleared without raising one, so the count stays 0.
    pet->onStepReset.Add(this, [&] { ++resets; });

    levels->Init();

    EXPECT_FALSE(pet->IsDone());
    EXPECT_EQ(resets, 0);
}

TEST_F(LevelManagerTest, WithoutAuthoredLevelsNothingIsLoaded) {
    // Has to come before Init, which picks the level from the configuration in use at that time.
    UseGameConfig("gameWithoutLevels");

    levels->Init();
    Wait(0.5f);

    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(quests->ActiveQuests().empty());
    EXPECT_EQ(levels->CurrentLevelConfig(), nullptr);
}

TEST_F(LevelManagerTest, EveryLevelLoadPlaysAMusicTrackEvenWithoutLevels) {
    auto sound = world.content().Load<SoundConfig>(SoundConfig::kPath);
    ASSERT_TRUE(sound.ok()) << sound.ErrorText();
    // Set before the audio component is created, and the check after that confirms the component
    // has a sound configuration.
    cfg->audioCfg = sound.value;
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioAssistant>();
    ASSERT_NE(audio->soundConfig(), nullptr);

    levels->Init();
    EXPECT_FALSE(audio->currentTrack.empty());

    // Emptied so that the last check can only pass if the second load chose a track again.
    audio->currentTrack.clear();
    UseGameConfig("gameWithoutLevels");
    levels->LoadLevel();
    EXPECT_FALSE(audio->currentTrack.empty());
}

TEST_F(LevelManagerTest, ALevelQuestFinishedWhileItIsAddedIsRecorded) {
    // Left done from an earlier level and not reset when the quest starts.
    QuestStepConfig* floor = Step("s2");
    // Without this, starting the quest would clear the done flag and the quest would stay open.
    floor->SetNeedResetOnStartQuest(false);
    floor->SetIsDone(true);

    levels->Init();

    // No step is played in this test: quest 2 is completed within Init, while the level is still
    // adding its quests, and must be recorded all the same.
    EXPECT_TRUE(Saved().levelQuestsDoneMap["2_0"]);
    EXPECT_EQ(ActiveNames(), (Names{"Bottle"}));
}

}  // namespace
}  // namespace game
