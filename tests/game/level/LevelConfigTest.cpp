/*
 * Checks how authored levels turn a level number and saved progress into quests. LevelConfigGroup
 * picks a LevelConfig for the number; that config offers the main quests of its open level quests
 * and tells when the level is complete. Progress is kept in UserLevelData, which
 * GetCurrentMainQuests also writes to, so the calls within a test build on each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/config/skin/SkinConfig.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelConfigGroup.h"
#include "game/level/LevelQuestConfig.h"
#include "tests/game/level/LevelFixture.h"

namespace game {
namespace {

class LevelConfigTest : public testing::LevelFixture {};

TEST_F(LevelConfigTest, LevelNumbersCycleThroughTheAuthoredLevels) {
    auto* group = Get<LevelConfigGroup>("group");
    struct Case {
        int level;
        int index;
    };
    // With three levels, 7 gives 7 % 3 = 1 and the largest int also leaves 1. Negative numbers go
    // to index 0, where a bare % would give -1 for both -1 and -40.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{7, 1}, Case{-1, 0},
                   Case{-40, 0}, Case{2147483647, 1}}) {
        LevelConfig* config = nullptr;
        ASSERT_TRUE(group->TryGetLevel(c.level, config)) << c.level;
        EXPECT_EQ(config, group->levels[c.index].get()) << c.level;
    }

    // Starts out non-null, so the check below shows that a failed lookup clears it.
    LevelConfig* none = group->levels[0].get();
    EXPECT_FALSE(Get<LevelConfigGroup>("empty")->TryGetLevel(0, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(LevelConfigTest, AuthoredLevelsLoadWithTheirFamilySetUpAndTimeOfDay) {
    auto* morning = Get<LevelConfig>("morning");
    EXPECT_TRUE(morning->npcData.needFather);
    EXPECT_EQ(morning->npcData.sisterInitAction, SisterAction::Study);
    EXPECT_EQ(morning->npcData.fatherInitAction, FatherAction::Working);
    EXPECT_TRUE(morning->npcData.overrideSisterClothes);
    ASSERT_TRUE(morning->npcData.sisterSkin);
    EXPECT_EQ(morning->npcData.sisterSkin->skinId, "sister_school_uniform");
    EXPECT_FALSE(morning->npcData.fatherSkin);
    EXPECT_EQ(morning->timeOfDay, TimeOfDay::Morning);
    EXPECT_EQ(Get<LevelConfig>("afternoon")->timeOfDay, TimeOfDay::Afternoon);
    EXPECT_EQ(Get<LevelConfig>("evening")->timeOfDay, TimeOfDay::Evening);
    auto* meal = Get<LevelQuestConfig>("lq3");
    ASSERT_EQ(meal->requiredQuests.size(), 2u);
    EXPECT_EQ(meal->requiredQuests[1].get(), Get<LevelQuestConfig>("lq2"));
    EXPECT_EQ(meal->mainQuest.get(), Quest("q3"));
    ASSERT_EQ(meal->rewards.size(), 1u);
    EXPECT_EQ(meal->rewards[0].quantity, 3);
    EXPECT_TRUE(meal->rewards[0].reward);
}

TEST_F(LevelConfigTest, OffersOpenUnlockedQuestsAndRecordsEveryKeyItLooksAt) {
    auto* morning = Get<LevelConfig>("morning");
    UserLevelData data;

    EXPECT_EQ(morning->GetCurrentMainQuests(data, 4),
              (std::vector<engine::AssetRef<QuestConfig>>{Quest("q1"), Quest("q2")}));
    // All three level quests get an entry, even the locked third. The size is checked before the
    // map is read with [], which could add a key itself.
    EXPECT_EQ(data.levelQuestsDoneMap.size(), 3u);
    EXPECT_FALSE(data.levelQuestsDoneMap["3_4"]);

    data.CompleteLevelQuest(1, 4);
    EXPECT_EQ(morning->GetCurrentMainQuests(data, 4),
              (std::vector<engine::AssetRef<QuestConfig>>{Quest("q2")}));
    data.CompleteLevelQuest(2, 4);
    // The third level quest requires two others, so q3 appears only once both are done.
    EXPECT_EQ(morning->GetCurrentMainQuests(data, 4),
              (std::vector<engine::AssetRef<QuestConfig>>{Quest("q3")}));
    EXPECT_FALSE(morning->IsLevelComplete(data, 4));
    data.CompleteLevelQuest(3, 4);
    EXPECT_TRUE(morning->GetCurrentMainQuests(data, 4).empty());
    EXPECT_TRUE(morning->IsLevelComplete(data, 4));
    // Another level number starts over.
    EXPECT_FALSE(morning->IsLevelComplete(data, 7));

    LevelQuestConfig* found = nullptr;
    EXPECT_TRUE(morning->TryGetLevelQuest(Quest("q2"), found));
    EXPECT_EQ(found, Get<LevelQuestConfig>("lq2"));
    // The pointer still holds lq2 from the call before; a miss must reset it to null.
    EXPECT_FALSE(morning->TryGetLevelQuest(Quest("qPet"), found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(LevelConfigTest, AQuestPlayedByTwoLevelQuestsIsOfferedOnce) {
    auto twice = std::make_unique<LevelConfig>();
    // The same level quest is listed twice, yet its main quest q1 must come out once.
    twice->quests = {Get<LevelQuestConfig>("lq1"), Get<LevelQuestConfig>("lq1")};
    UserLevelData data;

    EXPECT_EQ(twice->GetCurrentMainQuests(data, 0),
              (std::vector<engine::AssetRef<QuestConfig>>{Quest("q1")}));
}

}  // namespace
}  // namespace game
