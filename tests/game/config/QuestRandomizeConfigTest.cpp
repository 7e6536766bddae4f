/*
 * Checks the weighted draw of an additional quest count, looked up by the current quest number.
 * The tests fill choicesByCurrentQuestNumber by hand and call GetAdditionalQuest, where 0 means
 * that nothing is added. A TestWorld is created before each config and outlives it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/testing/TestWorld.h"
#include "game/config/QuestRandomizeConfig.h"

namespace game {
namespace {

AdditionalQuestChoices Choices(std::initializer_list<std::pair<int, float>> entries) {
    AdditionalQuestChoices choices;
    for (const auto& [count, weight] : entries)
        choices.choices.push_back({count, weight});
    return choices;
}

TEST(QuestRandomizeConfigTest, ANumberWithoutChoicesAddsNothing) {
    engine::testing::TestWorld world;
    QuestRandomizeConfig config;
    config.choicesByCurrentQuestNumber[2] = Choices({});
    // Entries exist, but neither weight is above zero, so the answer is 0 and not 4 or 5.
    config.choicesByCurrentQuestNumber[3] = Choices({{4, 0.0f}, {5, -1.0f}});
    EXPECT_EQ(config.GetAdditionalQuest(1), 0);
    EXPECT_EQ(config.GetAdditionalQuest(2), 0);
    EXPECT_EQ(config.GetAdditionalQuest(3), 0);
}

TEST(QuestRandomizeConfigTest, PicksFollowTheWeights) {
    engine::testing::TestWorld world;
    QuestRandomizeConfig config;
    // The weights add up to 4, so 1 should take 1/4 of the draws and 2 the other 3/4.
    config.choicesByCurrentQuestNumber[1] = Choices({{1, 1.0f}, {2, 3.0f}, {9, 0.0f}});
    std::map<int, int> picks;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i)
        ++picks[config.GetAdditionalQuest(1)];
    // count() is used because operator[] would insert the missing key.
    EXPECT_EQ(picks.count(9), 0u);
    // Over 4000 draws the standard deviation of this share is about 0.007, so a margin of 0.03
    // leaves more than four deviations.
    EXPECT_NEAR(picks[1] / double(kDraws), 0.25, 0.03);
    EXPECT_NEAR(picks[2] / double(kDraws), 0.75, 0.03);
}

TEST(QuestRandomizeConfigTest, ASingleChoiceIsAlwaysPicked) {
    engine::testing::TestWorld world;
    QuestRandomizeConfig config;
    config.choicesByCurrentQuestNumber[5] = Choices({{2, 0.5f}});
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(config.GetAdditionalQuest(5), 2);
}

}  // namespace
}  // namespace game
