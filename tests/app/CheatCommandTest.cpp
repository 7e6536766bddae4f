// The headless cheat command on the shipped game: `cheat NAME` runs an action of the play
// screen's cheat panel, so scripts reach the panels nothing in play opens.
#include <gtest/gtest.h>

#include <string>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptCommand.h"
#include "tests/app/HeadlessRunFixture.h"

namespace {

class CheatCommandTest : public lumora::testing::HeadlessRunFixture {
protected:
    CheatCommandTest() : HeadlessRunFixture("cheatcommand") {}
};

TEST(CheatCommandParse, CheatTakesOneActionOfThePanel) {
    const lumora::ParsedLine good = lumora::ScriptCommands::Parse("cheat OpenLeaderboard  # why");
    ASSERT_TRUE(good.command);
    EXPECT_EQ(good.command->kind, lumora::CommandKind::Cheat);
    EXPECT_EQ(good.command->text, "OpenLeaderboard");
    for (const char* bad : {"cheat", "cheat OpenTV now", "cheat OpenEverything", "cheat opentv"}) {
        SCOPED_TRACE(bad);
        const lumora::ParsedLine parsed = lumora::ScriptCommands::Parse(bad);
        EXPECT_FALSE(parsed.command);
        EXPECT_FALSE(parsed.error.empty());
    }
    EXPECT_NE(lumora::ScriptCommands::Parse("cheat OpenEverything").error.find("OpenOfflineReward"),
              std::string::npos);
}

TEST_F(CheatCommandTest, TheOfflineRewardOpensFromTheCheatsAndPaysOnce) {
    const lumora::RunResult result =
        Run("seconds 2\nad close\nseconds 8\nstatus\ncheat OpenOfflineReward\n"
            "click Managers/UI/LayerPopup/PopupOfflineReward/Box/Claim\nseconds 1\nstatus\n");
    ASSERT_TRUE(result.started) << output;
    EXPECT_EQ(result.scriptErrors, 0) << output;
    EXPECT_TRUE(
        Printed("cheat: ran OpenOfflineReward; panels: screens PlayScreen(7); popups "
                "PopupOfflineReward(14)"))
        << output;
    EXPECT_TRUE(Printed("status: level 1, money 1000,")) << output;
}

TEST_F(CheatCommandTest, TheLevelCompleteScreenReloadsAndGivesThePlayScreenBack) {
    const lumora::RunResult result =
        Run("seconds 2\nad close\nseconds 8\ncheat OpenLevelComplete\nseconds 1\npanels\n"
            "seconds 5\npanels\n");
    ASSERT_TRUE(result.started) << output;
    EXPECT_EQ(result.scriptErrors, 0) << output;
    // The cover takes the play screen's place; the level gives it back once it has uncovered.
    EXPECT_TRUE(Printed("panels: screens ScreenLevelComplete(21);")) << output;
    EXPECT_TRUE(Printed("panels: screens PlayScreen(7); popups")) << output;
}

// What the scenario plays: the daily reward and the free spin of the lucky wheel from the
// heads-up buttons, by click.
TEST_F(CheatCommandTest, TheHudButtonsClaimTheDailyRewardAndSpinTheFreeWheel) {
    const std::string menu = "Managers/UI/LayerScreen/PlayScreen/Menu/";
    const std::string popups = "Managers/UI/LayerPopup/";
    const lumora::RunResult result =
        Run("seconds 2\nad close\nseconds 8\nclick " + menu + "DailyRewardButton\nseconds 1\n" +
            "click " + popups + "PopupDailyReward/Box/Days/Day1\nstatus\n" + "click " + popups +
            "PopupDailyReward/Box/CloseButton\nseconds 1\nclick " + menu +
            "LuckyWheelButton\nseconds 1\nclick " + popups +
            "PopupLuckyWheel/Box/FreeSpin\nseconds 6\ntree\n");
    ASSERT_TRUE(result.started) << output;
    EXPECT_EQ(result.scriptErrors, 0) << output;
    EXPECT_TRUE(Printed("status: level 1, money 100,")) << output;
    EXPECT_TRUE(Printed("\"dailyRewardClaimedCount\":1")) << output;
    EXPECT_TRUE(Printed("\"luckyWheelProgress\":1")) << output;
}

}  // namespace
