/*
 * Runs short scripts through the headless runner and reads the service calls that the services
 * command prints, each with its answer. One run keeps the default answers, one changes them with a
 * services.json in the data folder, and one supplies a file with a bad value. The settings file
 * has to be written before Run, since the calls under test are made while the game starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "tests/app/HeadlessRunFixture.h"

namespace {

namespace fs = std::filesystem;

// Adds only the name it passes to the base; Run, Printed, output and dir come from there.
class ServicesCommandTest : public lumora::testing::HeadlessRunFixture {
protected:
    ServicesCommandTest() : HeadlessRunFixture("services") {}
};

// The expected texts are pieces of lines, cut short where a value such as a time or an id may vary
// between runs.
TEST_F(ServicesCommandTest, AStartUpListsItsServiceCallsWithTheirAnswers) {
    // Three seconds after the level started, the first app-open ad has run its 3 s and the unit
    // loads the level asked for have been answered too.
    const lumora::RunResult result = Run("seconds 3\nservices\n");
    // Stops here if the run failed, as the list of calls would then mean nothing; the output is
    // printed to show why.
    ASSERT_EQ(result.exitCode, 0) << output;
    ASSERT_TRUE(result.started) << output;
    EXPECT_TRUE(Printed("services: ")) << output;
    // In the order the start-up makes them; each line is "#id time service.call(args) -> answer".
    const char* expected[] = {
        "notifications.RequestPermission() -> allowed",
        "messaging.SetTokenRegistrationOnInitEnabled(true) -> set",
        // The analytics package starts the attribution SDK, then its sinks.
        "attribution.InitSdk(devKey not set, appId \"lumora-home-local\") -> initialised",
        "attribution.StartSdk() -> started",
        "analytics.CheckAndFixDependencies() -> ready",
        "attribution.StartAdRevenue() -> started",
        "notifications.RegisterChannel(id \"GameNotification\", name \"Lumora Channel\",",
        "notifications.Schedule(\"Where are you?\" at ",
        // The cloud is ready: remote configuration starts, and the package opens with the
        // player's facts and the session's start.
        "remoteConfig.SetDefaults(14 values: min_value_revenue,",
        "analytics.SetSessionTimeout(1800 s) -> set",
        "messaging.ListenForToken() -> a token of 21 characters",
        "analytics.GetAnalyticsInstanceId() -> id \"local-analytics-instance\"",
        "analytics.SetUserProperty(level_reach \"1\") -> set",
        "analytics.LogEvent(\"vantor_session_start\") -> sent",
        "ads.Initialize(sdkKey not set) -> initialised",
        "remoteConfig.Fetch(cache expiration 0 s) -> fetched 0 values",
        "analytics.LogEvent(\"localattribution_info\" {localattribution_id: ",
        "ads.Load(appOpen \"local-app-open\") -> loaded",
        // The first app-open ad waits for remote configuration's answer.
        "remoteConfig.Activate() -> activated 0 values",
        "ads.Show(appOpen \"local-app-open\" at \"\") -> displayed",
        "analytics.LogEvent(\"ad_impression_vantor\" {ad_platform: \"local\", ad_source:",
        "attribution.LogAdRevenue(\"LocalHouseAds\" via \"local\"",
        "analytics.LogEvent(\"vantor_ad_hidden\" {source: \"localhouseads\", platform: \"local\"",
        "ads.Load(interstitial \"local-interstitial\") -> loaded",
        "ads.Load(rewarded \"local-rewarded\") -> loaded",
        "analytics.LogEvent(\"vantor_tutorial_complete\" {time: ",
    };
    // Position in the output of the last text found. Searching onward from it checks the order,
    // while other lines may still stand between two expected ones.
    size_t at = 0;
    for (const char* line : expected) {
        const size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n"
                                            << output;
        // Moves to the start of the match, not past it, so neighbouring rows must differ for each
        // to need a line of its own.
        at = found;
    }
    // After three seconds no call may still be waiting for its answer.
    EXPECT_FALSE(Printed("-> pending")) << output;
    EXPECT_FALSE(Printed("-> failed")) << output;
}

TEST_F(ServicesCommandTest, SettingsInTheDataFolderChangeTheAnswers) {
    // An ofstream creates a file but not its folder, so the folder comes first.
    fs::create_directories(dir / "data");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when Run starts.
    std::ofstream(dir / "data" / "services.json")
        << R"({"notifications": {"grantPermission": false},
              "ads": {"calls": {"Load": {"succeed": false, "error": "no fill"}}}})";
    const lumora::RunResult result = Run("seconds 1\nservices\n");
    ASSERT_EQ(result.exitCode, 0) << output;
    EXPECT_TRUE(Printed("[Services] settings from ")) << output;
    EXPECT_TRUE(Printed("notifications.RequestPermission() -> denied")) << output;
    // Refused permission also changes what the game does next: no notification is scheduled.
    EXPECT_FALSE(Printed("notifications.Schedule(")) << output;
    // The configured error text must show up twice: in the list of calls and in the game's own log
    // line below.
    EXPECT_TRUE(Printed("ads.Load(rewarded \"local-rewarded\") -> failed: no fill")) << output;
    EXPECT_TRUE(Printed("[Ads] rewarded load failed: no fill")) << output;
}

// "soon" is no valid latency. The message must name the field, and the start-up must still reach
// the ads service and get its usual answer.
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
