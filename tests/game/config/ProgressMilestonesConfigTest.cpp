/*
 * Checks how a running total is turned into a current milestone by subtracting the amounts in
 * turn, and how the neighbours of that milestone are found. The configs hold the amounts 10, 20
 * and 30, or none, so the three milestones begin at totals 0, 10 and 30 and the last ends at 60.
 * Results are compared by address with entries of the milestones vector, so the config must stay
 * alive and its list unchanged until the comparison is done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/config/ProgressMilestonesConfig.h"

namespace game {
namespace {

std::unique_ptr<ProgressMilestonesConfig> Milestones(std::initializer_list<int> amounts) {
    auto config = std::make_unique<ProgressMilestonesConfig>();
    for (int amount : amounts) {
        ProgressMilestoneData milestone;
        milestone.collectibleAmount = amount;
        config->milestones.push_back(milestone);
    }
    return config;
}

struct MilestoneCase {
    int total;
    int index;  // -1: none
    int current;
};

class CurrentMilestoneTest : public ::testing::TestWithParam<MilestoneCase> {};

TEST_P(CurrentMilestoneTest, WalksTheMilestonesSubtractingEachAmount) {
    const auto owned = Milestones({10, 20, 30});
    const ProgressMilestonesConfig& config = *owned;
    // Lies outside the expected values, so the last check fails if the call leaves the out
    // parameter unwritten.
    int current = -99;
    // For a total of 25, 25 - 10 leaves 15, which is less than 20, so the result is index 1 with
    // 15 collected.
    const ProgressMilestoneData* milestone = config.GetCurrentMilestone(GetParam().total, current);
    if (GetParam().index < 0) {
        EXPECT_EQ(milestone, nullptr);
    } else {
        EXPECT_EQ(milestone, &config.milestones[static_cast<std::size_t>(GetParam().index)]);
    }
    EXPECT_EQ(current, GetParam().current);
}

// A total that exactly meets an amount belongs to the next milestone: 10 gives index 1 with 0. 59
// gives 59 - 10 - 20 = 29 in the last. From 60 on there is no milestone and current is 1, however
// large the excess.
INSTANTIATE_TEST_SUITE_P(TenTwentyThirty, CurrentMilestoneTest,
                         ::testing::Values(MilestoneCase{0, 0, 0}, MilestoneCase{9, 0, 9},
                                           MilestoneCase{10, 1, 0}, MilestoneCase{25, 1, 15},
                                           MilestoneCase{59, 2, 29}, MilestoneCase{60, -1, 1},
                                           MilestoneCase{600, -1, 1}));

TEST(ProgressMilestonesConfigTest, PastEveryMilestoneCountsAsTheLast) {
    const auto owned = Milestones({10, 20, 30});
    const ProgressMilestonesConfig& config = *owned;
    int current = 0;
    const ProgressMilestoneData* none = config.GetCurrentMilestone(60, current);
    // Null, the answer for a total past the end, maps to the last index. A milestone from outside
    // the list gives -1, and so does null when the list is empty.
    EXPECT_EQ(config.GetMilestoneIndex(none), 2);
    EXPECT_EQ(config.GetMilestoneIndex(&config.milestones[1]), 1);
    ProgressMilestoneData foreign;
    EXPECT_EQ(config.GetMilestoneIndex(&foreign), -1);
    EXPECT_EQ(Milestones({})->GetMilestoneIndex(nullptr), -1);
}

TEST(ProgressMilestonesConfigTest, NextAndPreviousStopAtTheEnds) {
    const auto owned = Milestones({10, 20, 30});
    const ProgressMilestonesConfig& config = *owned;
    const ProgressMilestoneData* found = nullptr;

    EXPECT_TRUE(config.TryGetNextMilestone(5, found));
    EXPECT_EQ(found, &config.milestones[1]);
    // found still points at the second milestone from the call above, so the null check shows that
    // a failed search clears it.
    EXPECT_FALSE(config.TryPreviousMilestone(5, found));
    EXPECT_EQ(found, nullptr);

    EXPECT_TRUE(config.TryPreviousMilestone(25, found));
    EXPECT_EQ(found, &config.milestones[0]);

    EXPECT_FALSE(config.TryGetNextMilestone(45, found));  // in the last
    EXPECT_TRUE(config.TryPreviousMilestone(45, found));
    EXPECT_EQ(found, &config.milestones[1]);

    EXPECT_FALSE(config.TryGetNextMilestone(60, found));  // past them all
    // Without a current milestone there is no neighbour on either side, even though
    // GetMilestoneIndex counts null as the last.
    EXPECT_FALSE(config.TryPreviousMilestone(60, found));
    EXPECT_FALSE(Milestones({})->TryGetNextMilestone(0, found));
}

}  // namespace
}  // namespace game
