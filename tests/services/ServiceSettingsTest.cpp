/*
 * Checks how ServiceSettings turns JSON into settings and which file a ServiceHub takes them from.
 * Parse hands its problems back in a list, while Load reports through its read flag and the log,
 * and a file with any problem counts for nothing. The hub looks beside the preference store first,
 * then at the shipped defaults under the content root, and falls back on the built-in values last.
 * Tests write their files into a temporary folder of their own. The log and the preference store
 * are shared by the whole process, so they have to be cleared or put back around a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "services/core/ServiceHub.h"
#include "services/core/ServiceSettings.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Gives a test an empty folder named after it and a log without earlier lines.
class ServiceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke errors on purpose; they stay out of the test output but can still be
        // read through Recent.
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised tests contain slashes, which would turn into nested folders.
        // Files/BadSettingsFileTest with the row Empty becomes
        // Files_BadSettingsFileTest_GivesTheDefaultsAndOneClearErrorLine_Empty.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir = fs::temp_directory_path() / ("lumora-services-" + name);
        // An earlier run that was cut short may have left files here, and a leftover settings file
        // would change what the hub reads.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }

    // Puts the text where the settings file of the data folder is expected and returns that path.
    // The temporary stream closes at the end of its statement, so the file is complete before it
    // is loaded.
    fs::path Write(const std::string& text) {
        const fs::path file = dir / ServiceSettings::kFileName;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path dir;
};

// A missing file is a normal case and logs nothing, unlike a file that is there but cannot be
// used.
TEST_F(ServiceSettingsTest, AMissingFileGivesTheDefaultsQuietly) {
    // Starts as true so that the check proves Load set it to false; the tests of good files start
    // from false for the same reason.
    bool read = true;
    ServiceSettings settings = ServiceSettings::Load(dir / "services.json", &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(settings.ads.latency, CommonSettings{}.latency);
    EXPECT_TRUE(settings.ads.sdkKey.empty());
    EXPECT_TRUE(settings.attribution.devKey.empty());
    EXPECT_TRUE(engine::Log::Recent().empty());
}

// Covers the forms a file may use: comments, settings for a whole service, settings for one call,
// and remote values of several JSON kinds.
TEST_F(ServiceSettingsTest, AGoodFileSetsWhatItNames) {
    const fs::path file = Write(R"({
      // comments are allowed
      "ads": { "latency": 2, "sdkKey": "key",
               "calls": { "LoadRewarded": { "succeed": false, "error": "no fill" } } },
      "analytics": { "instanceId": "id-1" },
      "attribution": { "devKey": "dev" },
      "remoteConfig": { "values": { "InterAdsCooldown": 60, "AdsEnabled": false,
                                    "DisableAdPlacements": ["RechargeEnergy"], "Name": "x" } },
      "messaging": { "succeed": false },
      "notifications": { "grantPermission": false }
    })");
    bool read = false;
    ServiceSettings s = ServiceSettings::Load(file, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(s.ads.latency, 2);
    EXPECT_EQ(s.ads.sdkKey, "key");
    // For combines the two levels. The entry for LoadRewarded gives no latency, so the service's 2
    // s holds, while its succeed and error come from the entry. LoadInterstitial has no entry and
    // keeps the service's outcome.
    const CallBehaviour rewarded = s.ads.For("LoadRewarded");
    EXPECT_EQ(rewarded.latency, 2);
    EXPECT_FALSE(rewarded.succeed);
    EXPECT_EQ(rewarded.error, "no fill");
    EXPECT_TRUE(s.ads.For("LoadInterstitial").succeed);
    EXPECT_EQ(s.attribution.devKey, "dev");
    EXPECT_EQ(s.analytics.instanceId, "id-1");
    // Remote values are stored as text whatever their JSON kind: the number 60 becomes "60", and a
    // list keeps its JSON form.
    EXPECT_EQ(s.remoteConfig.values["InterAdsCooldown"].text, "60");
    EXPECT_EQ(s.remoteConfig.values["AdsEnabled"].text, "false");
    EXPECT_EQ(s.remoteConfig.values["DisableAdPlacements"].text, R"(["RechargeEnergy"])");
    EXPECT_EQ(s.remoteConfig.values["Name"].text, "x");
    EXPECT_FALSE(s.messaging.succeed);
    EXPECT_FALSE(s.notifications.grantPermission);
    EXPECT_FALSE(engine::Log::RecentContains(engine::LogLevel::Error, "[Services]"));
}

// One unusable file: name labels the test, text is the file's content, and problem is what the log
// must say about it.
struct BadFile {
    const char* name;
    const char* text;
    const char* problem;  // part of the error line
};

class BadSettingsFileTest : public ServiceSettingsTest,
                            public ::testing::WithParamInterface<BadFile> {};

// A problem anywhere drops the whole file. The WrongKind row also sets succeed to false, yet
// succeed must come out true, so the members that were fine are not kept either.
TEST_P(BadSettingsFileTest, GivesTheDefaultsAndOneClearErrorLine) {
    const fs::path file = Write(GetParam().text);
    bool read = true;
    ServiceSettings settings = ServiceSettings::Load(file, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(settings.ads.latency, CommonSettings{}.latency);
    EXPECT_TRUE(settings.ads.succeed);
    EXPECT_TRUE(settings.remoteConfig.values.empty());
    const auto recent = engine::Log::Recent();
    // Exactly one line, however the file is broken. It is asserted because the checks below index
    // into the list.
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].level, engine::LogLevel::Error);
    EXPECT_NE(recent[0].text.find("[Services] " + file.string() + " is not valid ("),
              std::string::npos)
        << recent[0].text;
    EXPECT_NE(recent[0].text.find(GetParam().problem), std::string::npos) << recent[0].text;
    EXPECT_NE(recent[0].text.find("the services use their default settings"), std::string::npos);
}

// Rows fall into three groups: text that is not a JSON object, names that are not known at their
// level, and values of the wrong kind or out of range. A misspelt name is an error and not
// ignored, so a typing slip cannot go unnoticed. Problems inside a value give its full path, such
// as ads.calls.Initialize.latency. Limits differ: a latency may be 0, but an ad's length and the
// review sheet's time must be above 0, and all three end at 3600.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFileTest,
    ::testing::Values(
        BadFile{"Empty", "", "not JSON"},
        BadFile{"Truncated", R"({"ads": {"latency": 1)", "not JSON"},
        BadFile{"NotAnObject", "[1, 2]", "expected an object"},
        BadFile{"WrongKind", R"({"ads": {"latency": "fast", "succeed": false}})", "ads.latency"},
        BadFile{"UnknownService", R"({"adz": {}})", "adz"},
        BadFile{"MisspeltMember", R"({"ads": {"latncy": 1}})", "latncy"},
        BadFile{"MisspeltCallMember", R"({"ads": {"calls": {"Initialize": {"sucess": false}}}})",
                "sucess"},
        BadFile{"NegativeLatency", R"({"messaging": {"latency": -1}})",
                "messaging.latency: the latency must be a number of seconds from 0 to 3600"},
        BadFile{"HugeCallLatency", R"({"ads": {"calls": {"Initialize": {"latency": 1e9}}}})",
                "ads.calls.Initialize.latency"},
        BadFile{"NullRemoteValue", R"({"remoteConfig": {"values": {"AdsEnabled": null}}})",
                "remoteConfig.values.AdsEnabled"},
        BadFile{"FillRateAboveOne", R"({"ads": {"fillRate": 1.5}})",
                "ads.fillRate: the fill rate must be a number from 0 to 1"},
        BadFile{"NegativeAudioFillRate", R"({"audioAds": {"fillRate": -0.1}})",
                "audioAds.fillRate"},
        BadFile{"AdOfNoLength", R"({"ads": {"adSeconds": {"rewarded": 0}}})",
                "ads.adSeconds.rewarded: an ad's length in seconds must be a number above 0 to "
                "3600"},
        BadFile{"MisspeltFormat", R"({"ads": {"adSeconds": {"reward": 5}}})", "reward"},
        BadFile{"NegativeRevenue", R"({"ads": {"revenue": {"banner": -1}}})",
                "ads.revenue.banner: the revenue must be a number of US dollars, 0 or more"},
        BadFile{"RefreshTooOften", R"({"ads": {"bannerRefreshSeconds": 0.5}})",
                "ads.bannerRefreshSeconds: the banner refresh period in seconds must be a number "
                "from 1 to 3600"},
        BadFile{"FlatBanner", R"({"ads": {"bannerHeight": 0}})", "ads.bannerHeight"},
        BadFile{"NoDensity", R"({"ads": {"screenDensity": -2}})", "ads.screenDensity"},
        BadFile{"LongCountry", R"({"ads": {"countryCode": "USA"}})",
                "ads.countryCode: the country code must be two capital letters"},
        BadFile{"LowerCaseCountry", R"({"audioAds": {"countryCode": "us"}})",
                "audioAds.countryCode"},
        BadFile{"NoNetworkName", R"({"ads": {"networkName": ""}})", "ads.networkName"},
        BadFile{"AppKeyNotText", R"({"audioAds": {"appKey": 5}})", "audioAds.appKey"},
        BadFile{"AttributionLatency", R"({"attribution": {"latency": 4000}})",
                "attribution.latency: the latency must be a number of seconds from 0 to 3600"},
        BadFile{"DevKeyNotText", R"({"attribution": {"devKey": 22}})", "attribution.devKey"},
        BadFile{"ReviewCallLatency",
                R"({"review": {"calls": {"RequestReviewFlow": {"latency": -1}}}})",
                "review.calls.RequestReviewFlow.latency"},
        BadFile{"SheetOfNoTime", R"({"review": {"sheetSeconds": 0}})",
                "review.sheetSeconds: the review sheet's time in seconds must be a number above 0 "
                "to 3600"},
        BadFile{"SheetForHours", R"({"review": {"sheetSeconds": 3601}})", "review.sheetSeconds"},
        BadFile{"OldAttributionKeyName", R"({"analytics": {"attributionDevKey": ""}})",
                "attributionDevKey"}),
    [](const auto& info) { return std::string(info.param.name); });

// Something with the right name is there but is no file, so this is reported as an error and not
// passed over like a missing file.
TEST_F(ServiceSettingsTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
    fs::create_directories(dir / ServiceSettings::kFileName);
    bool read = true;
    ServiceSettings::Load(dir / ServiceSettings::kFileName, &read);
    EXPECT_FALSE(read);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error, "is not a file"));
}

// The hub finds its data folder through the open preference store, so the store has to be set
// before the hub is asked for.
TEST_F(ServiceSettingsTest, TheHubReadsTheFileBesideThePreferenceStore) {
    Write(R"({"ads": {"sdkKey": "from-file"}})");
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    ASSERT_NE(store, nullptr);
    // Prefs gets a raw pointer while this test keeps ownership, so the store must live until the
    // pointer is reset below.
    engine::Prefs::SetStore(store.get());
    {
        // The inner block ends the world while the store is still set.
        engine::testing::TestWorld world;
        ServiceHub& hub = ServiceHub::Of(world);
        EXPECT_EQ(hub.settings().ads.sdkKey, "from-file");
        EXPECT_EQ(hub.settingsFile(), dir / ServiceSettings::kFileName);
    }
    // Takes the shared pointer back before the store is destroyed at the end of the test. Later
    // tests also count on no store being set.
    engine::Prefs::SetStore(nullptr);
}

// No preference store is set here, so there is no data folder and the content root decides. The 9
// seconds differ from the built-in 15, which proves that the file was read.
TEST_F(ServiceSettingsTest, WithoutADataFolderTheHubReadsTheShippedDefaults) {
    engine::testing::TestWorld world;
    world.content().SetRoot(dir);
    // Opening a stream for writing does not create folders, so this one must exist first. Root and
    // file are both in place before the hub is asked for.
    fs::create_directories(dir / "services");
    std::ofstream(dir / ServiceSettings::kDefaultsFile)
        << R"({"ads": {"adSeconds": {"rewarded": 9}}})";
    ServiceHub& hub = ServiceHub::Of(world);
    EXPECT_EQ(hub.settingsFile(), dir / ServiceSettings::kDefaultsFile);
    EXPECT_EQ(hub.settings().ads.adSeconds.rewarded, 9);
}

TEST_F(ServiceSettingsTest, WithoutAnyFileTheHubUsesTheBuiltInDefaults) {
    engine::testing::TestWorld world;
    // Points at a folder that does not exist, which keeps defaults from the usual content root out
    // of the test. The empty settingsFile then says that no file was used.
    world.content().SetRoot(dir / "nowhere");
    ServiceHub& hub = ServiceHub::Of(world);
    EXPECT_TRUE(hub.settingsFile().empty());
    EXPECT_TRUE(hub.settings().ads.sdkKey.empty());
}

// The data file comes first in the order but its fill rate of 2 is above the limit of 1, so the
// hub goes on to the shipped file. The 0.25 found there differs from the rejected 2 and from the
// built-in 1, so the source of the value is beyond doubt.
TEST_F(ServiceSettingsTest, ABadDataFileFallsBackToTheShippedDefaults) {
    Write(R"({"ads": {"fillRate": 2}})");
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    ASSERT_NE(store, nullptr);
    engine::Prefs::SetStore(store.get());
    {
        engine::testing::TestWorld world;
        world.content().SetRoot(dir / "assets");
        fs::create_directories(dir / "assets" / "services");
        std::ofstream(dir / "assets" / ServiceSettings::kDefaultsFile)
            << R"({"ads": {"fillRate": 0.25}})";
        ServiceHub& hub = ServiceHub::Of(world);
        EXPECT_EQ(hub.settings().ads.fillRate, 0.25);
        // The path names the file whose values are in force, not the one that was tried first.
        EXPECT_EQ(hub.settingsFile(), dir / "assets" / ServiceSettings::kDefaultsFile);
        // Falling back does not hide the problem: the error about the data file is still logged.
        EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error, "ads.fillRate"));
    }
    engine::Prefs::SetStore(nullptr);
}

// Loads the real file from the source tree, so a change to its names or limits that no longer fits
// the parser fails here.
TEST_F(ServiceSettingsTest, TheShippedDefaultsParseWithoutProblems) {
    const fs::path shipped =
        fs::path(LUMORA_SOURCE_DIR) / "assets" / ServiceSettings::kDefaultsFile;
    bool read = false;
    const ServiceSettings s = ServiceSettings::Load(shipped, &read);
    EXPECT_TRUE(read) << shipped;
    EXPECT_FALSE(engine::Log::RecentContains(engine::LogLevel::Error, "[Services]"));
    // Keys are never shipped.
    EXPECT_TRUE(s.ads.sdkKey.empty());
    EXPECT_TRUE(s.audioAds.appKey.empty());
    EXPECT_TRUE(s.attribution.devKey.empty());
    // The shipped file holds the built-in values.
    EXPECT_EQ(s.review.sheetSeconds, ReviewSettings{}.sheetSeconds);
    EXPECT_EQ(s.review.latency, ReviewSettings{}.latency);
    EXPECT_EQ(s.attribution.latency, AttributionSettings{}.latency);
}

// Calls Parse directly, with no file and no log, so problems would show up in the list.
TEST_F(ServiceSettingsTest, TheAttributionAndReviewMembersAreRead) {
    std::vector<std::string> problems;
    const ServiceSettings s = ServiceSettings::Parse(R"({
      "attribution": { "devKey": "Kx7Qm2Lp9Vw3Rt5Ny8Bz1C", "latency": 2,
                       "calls": { "ConversionData": { "succeed": false } } },
      "review": { "sheetSeconds": 3600, "calls": { "RequestReviewFlow": { "latency": 0 } } }
    })",
                                                     problems);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(s.attribution.devKey, "Kx7Qm2Lp9Vw3Rt5Ny8Bz1C");
    // The entry for ConversionData sets only succeed, so the latency of 2 is inherited from the
    // service.
    EXPECT_EQ(s.attribution.For("ConversionData").latency, 2);
    EXPECT_FALSE(s.attribution.For("ConversionData").succeed);
    // 3600 is the highest time allowed; the SheetForHours row above shows 3601 being refused.
    EXPECT_EQ(s.review.sheetSeconds, 3600);
    // A latency of 0 is a real setting and not taken as missing. LaunchReviewFlow, with no entry
    // of its own, gets the common default.
    EXPECT_EQ(s.review.For("RequestReviewFlow").latency, 0);
    EXPECT_EQ(s.review.For("LaunchReviewFlow").latency, CommonSettings{}.latency);
}

// Gives the ad members valid values and reads each one back. Zero is used where it is the lowest
// value allowed, as for the app-open revenue and the audio fill rate.
TEST_F(ServiceSettingsTest, TheAdNetworkMembersAreRead) {
    std::vector<std::string> problems;
    const ServiceSettings s = ServiceSettings::Parse(R"({
      "ads": { "fillRate": 0.75, "adSeconds": { "interstitial": 6, "rewarded": 20, "appOpen": 2 },
               "revenue": { "interstitial": 0.5, "rewarded": 1.5, "banner": 0.001, "appOpen": 0 },
               "bannerRefreshSeconds": 45, "bannerHeight": 90, "screenDensity": 2.625,
               "countryCode": "DE", "networkName": "Garden" },
      "audioAds": { "appKey": "k", "fillRate": 0, "adSeconds": 12, "revenue": 0.1,
                    "countryCode": "FR", "latency": 0 }
    })",
                                                     problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(s.ads.fillRate, 0.75);
    EXPECT_EQ(s.ads.adSeconds.interstitial, 6);
    EXPECT_EQ(s.ads.adSeconds.rewarded, 20);
    EXPECT_EQ(s.ads.adSeconds.appOpen, 2);
    EXPECT_EQ(s.ads.revenue.interstitial, 0.5);
    EXPECT_EQ(s.ads.revenue.rewarded, 1.5);
    EXPECT_EQ(s.ads.revenue.banner, 0.001);
    EXPECT_EQ(s.ads.revenue.appOpen, 0);
    EXPECT_EQ(s.ads.bannerRefreshSeconds, 45);
    EXPECT_EQ(s.ads.bannerHeight, 90);
    EXPECT_EQ(s.ads.screenDensity, 2.625);
    EXPECT_EQ(s.ads.countryCode, "DE");
    EXPECT_EQ(s.ads.networkName, "Garden");
    EXPECT_EQ(s.audioAds.appKey, "k");
    EXPECT_EQ(s.audioAds.fillRate, 0);
    EXPECT_EQ(s.audioAds.adSeconds, 12);
    EXPECT_EQ(s.audioAds.revenue, 0.1);
    EXPECT_EQ(s.audioAds.countryCode, "FR");
    EXPECT_EQ(s.audioAds.latency, 0);

    // Pins the built-in values. They differ from the ones parsed above, for instance 15 against 20
    // seconds for a rewarded ad, so a member that the parser skipped could not pass the checks
    // before this.
    const ServiceSettings defaults;
    EXPECT_EQ(defaults.ads.fillRate, 1);
    EXPECT_EQ(defaults.ads.adSeconds.interstitial, 5);
    EXPECT_EQ(defaults.ads.adSeconds.rewarded, 15);
    EXPECT_EQ(defaults.ads.adSeconds.appOpen, 3);
    EXPECT_EQ(defaults.ads.bannerRefreshSeconds, 30);
    EXPECT_EQ(defaults.ads.bannerHeight, 50);
    EXPECT_EQ(defaults.ads.screenDensity, 1);
    EXPECT_EQ(defaults.ads.countryCode, "US");
}

}  // namespace
}  // namespace services
