#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/testing/TestWorld.h"
#include "services/core/ServiceHub.h"
#include "services/core/ServiceSettings.h"

namespace services {
namespace {

namespace fs = std::filesystem;

class ServiceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir = fs::temp_directory_path() / ("lumora-services-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }

    fs::path Write(const std::string& text) {
        const fs::path file = dir / ServiceSettings::kFileName;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path dir;
};

TEST_F(ServiceSettingsTest, AMissingFileGivesTheDefaultsQuietly) {
    bool read = true;
    ServiceSettings settings = ServiceSettings::Load(dir / "services.json", &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(settings.ads.latency, CommonSettings{}.latency);
    EXPECT_TRUE(settings.ads.sdkKey.empty());
    EXPECT_TRUE(settings.analytics.attributionDevKey.empty());
    EXPECT_TRUE(engine::Log::Recent().empty());
}

TEST_F(ServiceSettingsTest, AGoodFileSetsWhatItNames) {
    const fs::path file = Write(R"({
      // comments are allowed
      "ads": { "latency": 2, "sdkKey": "key",
               "calls": { "LoadRewarded": { "succeed": false, "error": "no fill" } } },
      "analytics": { "attributionDevKey": "dev", "instanceId": "id-1" },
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
    const CallBehaviour rewarded = s.ads.For("LoadRewarded");
    EXPECT_EQ(rewarded.latency, 2);
    EXPECT_FALSE(rewarded.succeed);
    EXPECT_EQ(rewarded.error, "no fill");
    EXPECT_TRUE(s.ads.For("LoadInterstitial").succeed);
    EXPECT_EQ(s.analytics.attributionDevKey, "dev");
    EXPECT_EQ(s.analytics.instanceId, "id-1");
    EXPECT_EQ(s.remoteConfig.values["InterAdsCooldown"].text, "60");
    EXPECT_EQ(s.remoteConfig.values["AdsEnabled"].text, "false");
    EXPECT_EQ(s.remoteConfig.values["DisableAdPlacements"].text, R"(["RechargeEnergy"])");
    EXPECT_EQ(s.remoteConfig.values["Name"].text, "x");
    EXPECT_FALSE(s.messaging.succeed);
    EXPECT_FALSE(s.notifications.grantPermission);
    EXPECT_FALSE(engine::Log::RecentContains(engine::LogLevel::Error, "[Services]"));
}

struct BadFile {
    const char* name;
    const char* text;
    const char* problem;  // part of the error line
};

class BadSettingsFileTest : public ServiceSettingsTest,
                            public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSettingsFileTest, GivesTheDefaultsAndOneClearErrorLine) {
    const fs::path file = Write(GetParam().text);
    bool read = true;
    ServiceSettings settings = ServiceSettings::Load(file, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(settings.ads.latency, CommonSettings{}.latency);
    EXPECT_TRUE(settings.ads.succeed);
    EXPECT_TRUE(settings.remoteConfig.values.empty());
    const auto recent = engine::Log::Recent();
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].level, engine::LogLevel::Error);
    EXPECT_NE(recent[0].text.find("[Services] " + file.string() + " is not valid ("),
              std::string::npos)
        << recent[0].text;
    EXPECT_NE(recent[0].text.find(GetParam().problem), std::string::npos) << recent[0].text;
    EXPECT_NE(recent[0].text.find("the services use their default settings"), std::string::npos);
}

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
                "remoteConfig.values.AdsEnabled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceSettingsTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
    fs::create_directories(dir / ServiceSettings::kFileName);
    bool read = true;
    ServiceSettings::Load(dir / ServiceSettings::kFileName, &read);
    EXPECT_FALSE(read);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error, "is not a file"));
}

TEST_F(ServiceSettingsTest, TheHubReadsTheFileBesideThePreferenceStore) {
    Write(R"({"ads": {"sdkKey": "from-file"}})");
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    ASSERT_NE(store, nullptr);
    engine::Prefs::SetStore(store.get());
    {
        engine::testing::TestWorld world;
        ServiceHub& hub = ServiceHub::Of(world);
        EXPECT_EQ(hub.settings().ads.sdkKey, "from-file");
        EXPECT_EQ(hub.settingsFile(), dir / ServiceSettings::kFileName);
    }
    engine::Prefs::SetStore(nullptr);
}

TEST_F(ServiceSettingsTest, WithoutADataFolderTheHubUsesTheDefaults) {
    engine::testing::TestWorld world;
    ServiceHub& hub = ServiceHub::Of(world);
    EXPECT_TRUE(hub.settingsFile().empty());
    EXPECT_TRUE(hub.settings().ads.sdkKey.empty());
}

}  // namespace
}  // namespace services
