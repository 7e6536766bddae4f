// The rewards around the game played through the shipped script: the level-complete screen's
// reload, two days of the daily reward and the wheel's free spin, with the money and the saved
// record following.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Lumora;
using RewardsPlayTest = lumora::testing::ScriptedPlayTest;

TEST_F(RewardsPlayTest, TheLevelCompleteScreenTwoDailyRewardsAndAFreeSpin) {
    const GameRun run = Lumora(Args("play-rewards.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "level loaded: level 2",
                                  "status: level 2, money 240",
                                  // Covered, the house reloaded under it, then uncovered.
                                  "screen ScreenLevelComplete(21) shown",
                                  "scene loaded: Gameplay",
                                  "level loaded: level 2",
                                  "screen ScreenLevelComplete(21) closed",
                                  "screen PlayScreen(7) shown",
                                  "popup PopupDailyReward(16) shown",
                                  "money changed: 340",
                                  "status: level 2, money 340",
                                  "moved on 1440 minutes",
                                  "money changed: 490",
                                  "status: level 2, money 490",
                                  "popup PopupLuckyWheel(13) shown",
                                  "clicked Managers/UI/LayerPopup/PopupLuckyWheel/Box/FreeSpin",
                                  // The situation by the picture frame started once.
                                  "\"triggeredCount\":1",
                                  // The slot is drawn at random: coins or the gift.
                                  "\"luckyWheelProgress\":1",
                                  "\"dailyRewardClaimedCount\":2",
                              });
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    // The spin is recorded, so the next free one waits its day.
    EXPECT_EQ(run.output.find("\"lastFreeSpinTime\":\"0001-01-01"), std::string::npos);
}

}  // namespace
