/*
 * Checks where a fetch takes its values from: a JSON file in the data folder when one is there,
 * and the values in the settings otherwise. The fixture registers defaults and knows the file's
 * path, and the tests write the file, fetch, activate and compare the values, their sources and
 * the log. A file that cannot be used must fail the fetch as a whole and leave the values in force
 * untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "services/remote_config/RemoteConfig.h"
#include "services/remote_config/RemoteConfigFile.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// A data folder whose settings' "server" holds InterAdsCooldown 45 and ShowChooseRole true;
// the game's defaults are registered. Latency a quarter second: one frame.
class RemoteConfigFileTest : public testing::RunsTest {
protected:
    void SetUp() override {
        // Comes first because the lines below use the hub and the data folder of the base fixture.
        RunsTest::SetUp();
        ServiceSettings settings = testing::QuickSettings(0.25);
        settings.remoteConfig.values["InterAdsCooldown"] = {"45"};
        settings.remoteConfig.values["ShowChooseRole"] = {"true"};
        hub->SetSettings(settings);
        // Only the path is worked out; no file exists until a test writes one.
        file = RemoteConfigFile::In(dir);
        remote().SetDefaults(
            nullptr,
            {{"InterAdsCooldown", "90.0"}, {"AdsEnabled", "true"}, {"ShowChooseRole", "false"}},
            nullptr);
        // Lets SetDefaults answer, so a test starts with the defaults in force.
        Frames(1);
    }

    IRemoteConfig& remote() { return hub->remoteConfig(); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // later fetch sees the full text. An existing file is replaced.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Fetches and activates; the fetch's result.
    ServiceResult FetchAndActivate() {
        std::optional<ServiceResult> fetched;
        remote().Fetch(nullptr, 0, [&fetched](const ServiceResult& r) { fetched = r; });
        Frames(1);
        // Activates even after a failed fetch, so that tests can check that nothing changes then.
        remote().Activate(nullptr, nullptr);
        Frames(1);
        return fetched.value_or(ServiceResult::Failure("no answer"));
    }
    std::string Value(const char* key) { return remote().GetValue(key).text; }

    fs::path file;
};

TEST_F(RemoteConfigFileTest, TheFileInTheDataFolderIsTheServer) {
    remote().Fetch(nullptr, 0, nullptr);
    // Read when the fetch answers, as a server's values are: a file written meanwhile counts.
    Write(R"({ "InterAdsCooldown": 60, "AdsEnabled": false, "min_value_revenue": 0.25,
               "InterAdsCooldownOverride": { "Idle": 30 },
               "DisableAdPlacements": ["RechargeEnergy"], "Note": "text as it is" })");
    Frames(1);
    EXPECT_EQ(remote().info().lastFetchStatus, FetchStatus::Success);
    // Top-level keys are counted; the "Idle" inside the override object is not one of them, which
    // gives 6.
    EXPECT_EQ(AnswerOf("remoteConfig", "Fetch"), "fetched 6 values from remote_config.json");
    remote().Activate(nullptr, nullptr);
    Frames(1);

    EXPECT_EQ(Value("InterAdsCooldown"), "60");
    EXPECT_EQ(remote().GetValue("InterAdsCooldown").source, RemoteValueSource::Remote);
    EXPECT_EQ(Value("AdsEnabled"), "false");
    EXPECT_EQ(Value("min_value_revenue"), "0.25");
    // Objects and lists are kept as JSON text without the spaces of the file, while a plain string
    // loses its quotes.
    EXPECT_EQ(Value("InterAdsCooldownOverride"), R"({"Idle":30})");
    EXPECT_EQ(Value("DisableAdPlacements"), R"(["RechargeEnergy"])");
    EXPECT_EQ(Value("Note"), "text as it is");
    // The file replaces the settings' values: what it does not name keeps its default.
    EXPECT_EQ(Value("ShowChooseRole"), "false");
    EXPECT_EQ(remote().GetValue("ShowChooseRole").source, RemoteValueSource::Default);
}

// The values are those of SetUp, 45 and true. AdsEnabled is not among them and so keeps its
// default.
TEST_F(RemoteConfigFileTest, WithoutTheFileTheSettingsAreTheServer) {
    EXPECT_TRUE(FetchAndActivate().ok);
    EXPECT_EQ(AnswerOf("remoteConfig", "Fetch"), "fetched 2 values from the settings");
    EXPECT_EQ(Value("InterAdsCooldown"), "45");
    EXPECT_EQ(Value("ShowChooseRole"), "true");
    EXPECT_EQ(remote().GetValue("AdsEnabled").source, RemoteValueSource::Default);
}

struct BadFileCase {
    const char* name;
    const char* text;  // null: a folder stands where the file should be
    const char* problem;
};

class BadFileTest : public RemoteConfigFileTest,
                    public ::testing::WithParamInterface<BadFileCase> {};

// A good file first puts 60 in force. That differs from both the default 90.0 and the settings'
// 45, so finding 60 at the end proves that the bad file caused no fallback to either.
TEST_P(BadFileTest, FailsTheFetchAndKeepsTheValuesInForce) {
    Write(R"({"InterAdsCooldown": 60})");
    ASSERT_TRUE(FetchAndActivate().ok);
    ASSERT_EQ(Value("InterAdsCooldown"), "60");

    // The good file has to go first, since a folder cannot be created under a name that a file
    // holds.
    fs::remove(file);
    if (GetParam().text) {
        Write(GetParam().text);
    } else {
        fs::create_directories(file);
    }
    // Drops earlier lines so that the count of one below covers the bad fetch alone.
    engine::Log::ClearRecent();
    const ServiceResult result = FetchAndActivate();
    EXPECT_FALSE(result.ok);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix; what follows it, such as the parser's own message, is left open.
    EXPECT_EQ(result.error.rfind(file.string() + " " + GetParam().problem, 0), 0u) << result.error;
    EXPECT_EQ(remote().info().lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(AnswerOf("remoteConfig", "Fetch"), "failed: " + result.error);
    EXPECT_EQ(AnswerOf("remoteConfig", "Activate"), "nothing new to activate");
    EXPECT_EQ(Value("InterAdsCooldown"), "60") << "nothing of the bad file counts";
    EXPECT_EQ(Value("AdsEnabled"), "true");

    ASSERT_EQ(engine::Log::Recent().size(), 1u);
    EXPECT_EQ(engine::Log::Recent()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Log::Recent()[0].text,
              "[Services] the remote-config fetch failed: " + result.error);
}

// ANull also holds a valid 30 for InterAdsCooldown. The value must still be 60 afterwards, so one
// null rejects the whole file and not just its own key.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfig, BadFileTest,
    ::testing::Values(BadFileCase{"NotJson", R"({"AdsEnabled": fal)", "is not JSON ("},
                      BadFileCase{"AList", R"(["AdsEnabled", false])",
                                  "is not a JSON object of keys and values (it is array)"},
                      BadFileCase{"AText", R"("AdsEnabled")",
                                  "is not a JSON object of keys and values (it is string)"},
                      BadFileCase{"ANull", R"({"InterAdsCooldown": 30, "AdsEnabled": null})",
                                  "holds null for \"AdsEnabled\", which is no value"},
                      BadFileCase{"AFolder", nullptr, "is not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is not JSON and would log an error if it were read. The reason "offline" and an empty
// log show that the settings decide first.
TEST_F(RemoteConfigFileTest, AFailingSettingFailsTheFetchBeforeTheFileIsRead) {
    Write("not JSON at all");
    // Starts from a copy of the hub's current settings, so the latency and values from SetUp stay.
    ServiceSettings settings = hub->settings();
    settings.remoteConfig.calls["Fetch"].succeed = false;
    settings.remoteConfig.calls["Fetch"].error = "offline";
    hub->SetSettings(settings);
    engine::Log::ClearRecent();
    EXPECT_EQ(FetchAndActivate().error, "offline");
    EXPECT_TRUE(engine::Log::Recent().empty()) << "the file was not read";
}

}  // namespace
}  // namespace services
