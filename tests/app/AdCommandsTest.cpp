// The headless ad commands on the shipped game: `ads` lists the units, cooldowns, full-screen
// state and banner; `ad close` ends the full-screen ad on screen, and says so when none shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptCommand.h"
#include "tests/app/HeadlessRunFixture.h"

namespace {

namespace fs = std::filesystem;

class AdCommandsTest : public lumora::testing::HeadlessRunFixture {
protected:
    AdCommandsTest() : HeadlessRunFixture("adcommands") {}
};

TEST(AdCommandParse, AdTakesCloseAndAdsNothing) {
    EXPECT_TRUE(lumora::ScriptCommands::Parse("ads").command);
    EXPECT_TRUE(lumora::ScriptCommands::Parse("ad close").command);
    for (const char* bad : {"ads now", "ad", "ad open", "ad close now"}) {
        SCOPED_TRACE(bad);
        const lumora::ParsedLine parsed = lumora::ScriptCommands::Parse(bad);
        EXPECT_FALSE(parsed.command);
        EXPECT_FALSE(parsed.error.empty());
    }
}

// The first session's app-open ad shows as the game starts; the player closes it.
TEST_F(AdCommandsTest, TheStartUpAppOpenAdIsListedAndClosed) {
    const lumora::RunResult result = Run("seconds 2\nads\nad close\nads\nad close\n");
    ASSERT_TRUE(result.started) << output;
    EXPECT_TRUE(Printed("ads: appOpen \"local-app-open\" showing")) << output;
    EXPECT_TRUE(Printed("ads: full-screen not watching, appOpen at \"\"")) << output;
    EXPECT_TRUE(Printed("ads: cooldowns left general ")) << output;
    EXPECT_TRUE(Printed(", Idle ")) << output;
    EXPECT_TRUE(Printed("; countdown no")) << output;
    EXPECT_TRUE(Printed("ads: banner not created, not shown, 0 px high")) << output;
    EXPECT_TRUE(Printed("ad close: closed the appOpen at \"\"")) << output;
    EXPECT_TRUE(Printed("ads: full-screen not watching, none on screen")) << output;
    EXPECT_TRUE(Printed("ad close: no full-screen ad is showing")) << output;
    EXPECT_EQ(result.scriptErrors, 1) << output;
}

TEST_F(AdCommandsTest, AfterTheSetUpTheUnitsAndTheBannerAreListed) {
    const lumora::RunResult result = Run("seconds 30\nads\n");
    ASSERT_TRUE(result.started) << output;
    EXPECT_TRUE(Printed("ads: interstitial \"local-interstitial\" ready, LoadSucceeded, retry 0"))
        << output;
    EXPECT_TRUE(Printed("ads: rewarded \"local-rewarded\" ready, LoadSucceeded, retry 0"))
        << output;
    EXPECT_TRUE(Printed("ads: banner \"local-banner\" created, shown")) << output;
    EXPECT_TRUE(Printed("ads: banner created, shown, 50 px high")) << output;
}

}  // namespace
