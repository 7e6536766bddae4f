#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace {

namespace fs = std::filesystem;

class ServicesCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        dir = game::testing::FreshTempDir("services");
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }

    lumora::RunResult Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        lumora::RunOptions options;
        options.dataDir = dir / "data";
        options.commands = &in;
        options.out = &out;
        lumora::RunResult result = lumora::HeadlessRunner().Run(options);
        output = out.str();
        return result;
    }
    bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }

    fs::path dir;
    std::string output;
};

TEST_F(ServicesCommandTest, AStartUpListsItsServiceCallsWithTheirAnswers) {
    // A second after the level started, the unit loads it asked for have been answered too.
    const lumora::RunResult result = Run("seconds 1\nservices\n");
    ASSERT_EQ(result.exitCode, 0) << output;
    ASSERT_TRUE(result.started) << output;
    EXPECT_TRUE(Printed("services: ")) << output;
    // In the order the start-up makes them; each line is "#id time service.call(args) -> answer".
    const char* expected[] = {
        "notifications.RequestPermission() -> allowed",
        "messaging.SetTokenRegistrationOnInitEnabled(true) -> set",
        "analytics.StartAttribution(appId \"lumora-home-local\", devKey not set) -> started",
        "analytics.StartAdRevenue() -> started",
        "ads.Initialize(sdkKey not set) -> initialised",
        "notifications.RegisterChannel(id \"GameNotification\", name \"Lumora Channel\", "
        "importance high) -> registered",
        "notifications.Schedule(\"Where are you?\" at ",
        "analytics.InitializeCloud() -> ready",
        "remoteConfig.SetDefaults(14 values: min_value_revenue,",
        "analytics.SetSessionTimeout(1800 s) -> set",
        "messaging.ListenForToken() -> a token of 21 characters",
        "analytics.GetAnalyticsInstanceId() -> id \"local-analytics-instance\"",
        "remoteConfig.Fetch(cache expiration 0 s) -> fetched 0 values",
        "remoteConfig.Activate() -> activated 0 values",
        "remoteConfig.Activate() -> nothing new to activate",
        "ads.LoadInterstitial(unit \"local-interstitial\") -> loaded",
        "ads.LoadRewarded(unit \"local-rewarded\") -> loaded",
        "analytics.LogEvent(\"vantor_tutorial_complete\" {time: ",
    };
    size_t at = 0;
    for (const char* line : expected) {
        const size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n"
                                            << output;
        at = found;
    }
    EXPECT_FALSE(Printed("-> pending")) << output;
    EXPECT_FALSE(Printed("-> failed")) << output;
}

TEST_F(ServicesCommandTest, SettingsInTheDataFolderChangeTheAnswers) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "services.json")
        << R"({"notifications": {"grantPermission": false},
              "ads": {"calls": {"LoadRewarded": {"succeed": false, "error": "no fill"}}}})";
    const lumora::RunResult result = Run("seconds 1\nservices\n");
    ASSERT_EQ(result.exitCode, 0) << output;
    EXPECT_TRUE(Printed("[Services] settings from ")) << output;
    EXPECT_TRUE(Printed("notifications.RequestPermission() -> denied")) << output;
    EXPECT_FALSE(Printed("notifications.Schedule(")) << output;
    EXPECT_TRUE(Printed("ads.LoadRewarded(unit \"local-rewarded\") -> failed: no fill")) << output;
    EXPECT_TRUE(Printed("AdManager: the rewarded load failed: no fill")) << output;
}

TEST_F(ServicesCommandTest, ABadSettingsFileIsReportedAndTheGameStillStarts) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "services.json") << R"({"ads": {"latency": "soon"}})";
    const lumora::RunResult result = Run("services\n");
    ASSERT_EQ(result.exitCode, 0) << output;
    EXPECT_TRUE(result.started) << output;
    EXPECT_TRUE(Printed("services.json is not valid (ads.latency")) << output;
    EXPECT_TRUE(Printed("ads.Initialize(sdkKey not set) -> initialised")) << output;
}

}  // namespace
