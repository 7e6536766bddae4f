/*
 * Tests the manager that registers built-in defaults with the remote configuration service,
 * fetches and activates remote values, and then applies them key by key to the ad and game
 * settings. Most tests set remote texts through the fixture, start the services, step frames and
 * then look at three results: the target fields, the log lines and the table of entries with their
 * origin. Malformed, missing and failed answers must leave the earlier value in force without
 * stopping the other keys. A scripted service at the end answers at once and controls the fetch
 * status, to check how the chain reports it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/GameServices.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ads/AudioAdController.h"
#include "game/ads/BannerAutoRefreshController.h"
#include "services/remote_config/RemoteConfig.h"
#include "tests/game/utilities/ServicesFacadeFixture.h"

namespace game {
namespace {

using Origin = RemoteConfigManager::Entry::Origin;

// The built-in texts of the keys, in registration order.
const std::vector<std::pair<std::string, std::string>> kBuiltIn{
    {"min_value_revenue", "0.1"},
    {"config_max_day_send_revenue", "1"},
    {"AdsEnabled", "true"},
    {"GDPR", "true"},
    {"AppOpenAds", "true"},
    {"FirstSessionAppOpenAds", "true"},
    {"AppResumeAds", "true"},
    {"TryGetAOATime", "-1"},
    {"InterAdsCooldown", "90.0"},
    {"StopStartBannerAutoRefresh", "true"},
    {"DisableAdPlacements", "[]"},
    {"InterAdsCooldownOverride",
     R"({"BreakAds":90.0,"QuestDone":90.0,"Idle":45.0,"TvUI":90.0,"ChangeClothes":90.0,)"
     R"("ShoppingOnline":90.0,"SkipLivestream":90.0})"},
    {"ShowChooseRole", "false"},
    {"EnableAudioAds", "true"},
};

// Shared helpers for setting remote texts, running the start-up chain and reading back its table
// and its log. Remote() must be called before StartServices(), since the values are applied while
// the chain runs.
class RemoteConfigManagerTest : public testing::ServicesFacadeFixture {
protected:
    // Each call adds one key to the settings and applies them all again, so several calls build up
    // one set of remote values.
    void Remote(const char* key, std::string text) {
        settings.remoteConfig.values[key] = {std::move(text)};
        Apply();
    }
    // The cloud platform gets ready, then remote configuration runs its chain.
    RemoteConfigManager* StartServices() {
        GameServices::Instance()->Init();
        // The chain is spread over frames; twelve is enough here for the platform to get ready and
        // the configuration to finish or fail.
        Frames(12);
        return RemoteConfigManager::Instance();
    }
    static const std::vector<RemoteConfigManager::Entry>& Entries() {
        return RemoteConfigManager::Instance()->Entries();
    }
    // Returns null for a key not in the table. The pointer leads into the manager's own list, so
    // callers read it at once and do not keep it.
    static const RemoteConfigManager::Entry* EntryOf(const std::string& key) {
        for (const auto& entry : Entries())
            if (entry.key == key) return &entry;
        return nullptr;
    }
    // "[RemoteConfig] " lines, in order, without the prefix.
    static std::vector<std::string> ChainLines() {
        // Collects lines of any log level, so warnings and errors of the chain are counted along
        // with its normal steps. Tests that compare the number of lines depend on this.
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : engine::Log::Recent()) {
            const std::string prefix = "[RemoteConfig] ";
            // rfind with position 0 matches at the start of the text alone, so a line that
            // mentions the prefix further in is not taken.
            if (entry.text.rfind(prefix, 0) == 0) lines.push_back(entry.text.substr(prefix.size()));
        }
        return lines;
    }
};

TEST_F(RemoteConfigManagerTest, TheTableBeforeTheStartReadsTheTargetsAsTheyAre) {
    // Changed before the chain starts, so the table must show the live field, 75, instead of the
    // usual 90. It reads "75.0" because this key is written as a decimal number even when whole.
    AdManager::Instance()->interCooldown = 75;
    const auto& entries = Entries();
    ASSERT_EQ(entries.size(), kBuiltIn.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].key);
        EXPECT_EQ(entries[i].key, kBuiltIn[i].first);
        EXPECT_EQ(entries[i].origin, Origin::Default);
        EXPECT_EQ(entries[i].value,
                  entries[i].key == "InterAdsCooldown" ? "75.0" : kBuiltIn[i].second);
    }
    // What is registered is what the table showed.
    StartServices();
    // The default registered at the start is taken from the field as it stood, so with no remote
    // value the key still reads 75.0 and counts as a default, not as fetched.
    EXPECT_EQ(EntryOf("InterAdsCooldown")->value, "75.0");
    EXPECT_EQ(EntryOf("InterAdsCooldown")->origin, Origin::Default);
}

TEST_F(RemoteConfigManagerTest, TheChainLogsEachStepAndAppliesTheKeysInItsOrder) {
    // The banner controller is the target of StopStartBannerAutoRefresh, whose line is expected
    // below, so it is placed in the scene before the chain runs.
    engine::GameObject::Create("Banner")->AddComponent<BannerAutoRefreshController>();
    Remote("InterAdsCooldown", "60");
    StartServices();
    const std::vector<std::string> lines = ChainLines();
    // Fourteen lines are one for the fetch, twelve for applied keys and one for the end. That the
    // table also has fourteen keys is a coincidence: GDPR and TryGetAOATime are registered but get
    // no line.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines.front(), "Fetch completed successfully!");
    // The first and last lines are checked apart. The order in between is the order of applying,
    // which differs from the order of registration: AppOpenAds comes first here but fifth in
    // kBuiltIn.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end() - 1),
              (std::vector<std::string>{
                  "AppOpenAds = true",
                  "FirstSessionAppOpenAds = true",
                  "AppResumeAds = true",
                  "config_max_day_send_revenue = 1",
                  "min_value_revenue = 0.1",
                  "AdsEnabled = true",
                  "InterAdsCooldown = 60.0",
                  "StopStartBannerAutoRefresh = true",
                  "DisableAdPlacements = []",
                  "InterAdsCooldownOverride = " + kBuiltIn[11].second,
                  "ShowChooseRole = false",
                  "EnableAudioAds = true",
              }));
    // Just the beginning is compared, because the line goes on with the time of the fetch.
    EXPECT_EQ(lines.back().rfind("Remote data loaded and ready (last fetch time ", 0), 0u);
}

TEST_F(RemoteConfigManagerTest, RegistersEveryDefaultInOrderThenFetchesAndActivates) {
    RemoteConfigManager* remote = StartServices();
    auto defaults = Log().Of("remoteConfig", "SetDefaults");
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0]->arguments,
              "14 values: min_value_revenue, config_max_day_send_revenue, AdsEnabled, GDPR, "
              "AppOpenAds, FirstSessionAppOpenAds, AppResumeAds, TryGetAOATime, "
              "InterAdsCooldown, StopStartBannerAutoRefresh, DisableAdPlacements, "
              "InterAdsCooldownOverride, ShowChooseRole, EnableAudioAds");
    EXPECT_EQ(Log().Of("remoteConfig", "Fetch")[0]->arguments, "cache expiration 0 s");
    // A successful run activates twice; FetchStatusLineTest shows that the second activation
    // depends on the last fetch status being a success.
    EXPECT_EQ(Log().Of("remoteConfig", "Activate").size(), 2u);
    EXPECT_TRUE(remote->isReady);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "[RemoteConfig] Fetch completed successfully!"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "[RemoteConfig] Remote data loaded and ready"));
    // Without remote values every target keeps its built-in default.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "[RemoteConfig] InterAdsCooldown = 90.0"));
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
    // Seven is the number of placements in the built-in override text.
    EXPECT_EQ(AdManager::Instance()->interCooldownOverrideMap.Count(), 7u);
}

TEST_F(RemoteConfigManagerTest, RemoteValuesReplaceTheCooldownsAndTheWholeOverrideMap) {
    Remote("InterAdsCooldown", "60");
    // One placement against the seven built in: the count of 1 below shows that the map is
    // replaced and not merged, so the other six lose their override.
    Remote("InterAdsCooldownOverride", R"({"Idle": 30})");
    Remote("DisableAdPlacements", R"(["RechargeEnergy"])");
    StartServices();
    AdManager* ads = AdManager::Instance();
    EXPECT_EQ(ads->interCooldown, 60);
    ASSERT_EQ(ads->interCooldownOverrideMap.Count(), 1u);
    float idle = 0;
    EXPECT_TRUE(ads->interCooldownOverrideMap.TryGetValue("Idle", idle));
    EXPECT_EQ(idle, 30);
    // Starts the cooldown afresh so that the time left equals its full length. Placements without
    // an override then fall back to the general 60 seconds, and "Idle" keeps its own 30.
    ads->ResetInterCooldown();
    for (const char* placement : {"BreakAds", "QuestDone", "TvUI", "ChangeClothes",
                                  "ShoppingOnline", "SkipLivestream", "Other"})
        EXPECT_EQ(ads->InterCooldownLeft(placement), 60) << placement;
    EXPECT_EQ(ads->InterCooldownLeft("Idle"), 30);

    // The disabled placement grants its reward without an ad; the others still want one.
    EXPECT_EQ(ads->disableAdPlacements, std::vector<std::string>{"RechargeEnergy"});
    int rewards = 0;
    // The return value is false because no ad was shown, yet the reward callback has already run
    // by the time the call returns. Callers must not take false to mean that no reward was given.
    EXPECT_FALSE(ads->ShowRewardedAds(AdPlacement::RechargeEnergy, [&] { ++rewards; }));
    EXPECT_EQ(rewards, 1);
    // This placement is not disabled, so the reward waits for an ad and the counter stays at 1.
    ads->ShowRewardedAds("SkipLivestream", [&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
}

TEST_F(RemoteConfigManagerTest, TheAdSwitchTurnsAdsOff) {
    Remote("AdsEnabled", "false");
    StartServices();
    EXPECT_FALSE(RemoteConfigManager::Instance()->shouldShowAds);
    // The switch reaches the rest of the game through this check, so both the field and the check
    // are tested.
    EXPECT_FALSE(GameManager::EnableAds());
}

// One remote text that its key cannot accept; the test adds a valid cooldown beside it.
struct MalformedCase {
    const char* key;
    const char* text;
};

class MalformedRemoteValueTest : public RemoteConfigManagerTest,
                                 public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedRemoteValueTest, LeavesItsTargetAndTheOtherKeysApplied) {
    Remote(GetParam().key, GetParam().text);
    // In the chain this key comes after AppOpenAds but before DisableAdPlacements and
    // InterAdsCooldownOverride. The AppOpenAds case therefore shows that the chain goes on after
    // an error, and the others show that a later error does not undo a value already applied.
    Remote("InterAdsCooldown", "45");
    StartServices();
    EXPECT_TRUE(Logged(
        engine::LogLevel::Error,
        std::string("[RemoteConfig] Error applying value for key ") + GetParam().key + ": "));
    AdManager* ads = AdManager::Instance();
    // These three are the built-in values. Each case spoils one of the targets, and the other two
    // confirm that the error did not spread.
    EXPECT_TRUE(ads->shouldShowOpenAds);
    EXPECT_EQ(ads->interCooldownOverrideMap.Count(), 7u);
    EXPECT_TRUE(ads->disableAdPlacements.empty());
    EXPECT_EQ(ads->interCooldown, 45) << "the next keys are still applied";
}

// The cases differ in how they fail: "{bad" is not JSON, "[1]" is valid JSON but a list where a
// map is needed, "[1, 2]" is a list of numbers where names are needed, and "maybe" is no boolean.
INSTANTIATE_TEST_SUITE_P(Values, MalformedRemoteValueTest,
                         ::testing::Values(MalformedCase{"InterAdsCooldownOverride", "{bad"},
                                           MalformedCase{"InterAdsCooldownOverride", "[1]"},
                                           MalformedCase{"DisableAdPlacements", "[1, 2]"},
                                           MalformedCase{"AppOpenAds", "maybe"}));

TEST_F(RemoteConfigManagerTest, AnEmptyListTextIsNoValue) {
    Remote("DisableAdPlacements", "");
    StartServices();
    // This refusal is logged as a warning, while a text that cannot be parsed is logged as an
    // error; RemoteTableTest accepts either for a refused key.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "[RemoteConfig] DisableAdPlacements has null or unsupported value"));
}

TEST_F(RemoteConfigManagerTest, AFailedFetchKeepsTheBuiltInDefaultsForTheRun) {
    // A value is set on purpose, so that 90 below proves it was never applied and not merely
    // absent.
    Remote("InterAdsCooldown", "10");
    settings.remoteConfig.calls["Fetch"].succeed = false;
    Apply();
    RemoteConfigManager* remote = StartServices();
    EXPECT_FALSE(remote->isReady);
    // The failure ends the chain before activation, which also explains why no chain line is
    // logged at all and why the whole table still shows defaults.
    EXPECT_FALSE(Called("remoteConfig", "Activate"));
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
    EXPECT_TRUE(ChainLines().empty());
    ASSERT_EQ(Entries().size(), kBuiltIn.size());
    for (size_t i = 0; i < Entries().size(); ++i) {
        EXPECT_EQ(Entries()[i].key, kBuiltIn[i].first);
        EXPECT_EQ(Entries()[i].value, kBuiltIn[i].second);
        EXPECT_EQ(Entries()[i].origin, Origin::Default) << Entries()[i].key;
    }
}

TEST_F(RemoteConfigManagerTest, KeysTheServiceKnowsNothingOfKeepTheirDefaults) {
    // Without the registered defaults the keys not fetched have no value at all; read as a
    // boolean or a number they would switch the ads off and the revenue settings to zero.
    Remote("InterAdsCooldown", "45");
    // Registering the defaults fails but the fetch does not, so InterAdsCooldown is the one key
    // the service can answer for.
    settings.remoteConfig.calls["SetDefaults"].succeed = false;
    Apply();
    RemoteConfigManager* remote = StartServices();
    AdManager* ads = AdManager::Instance();
    // The fetched key is applied as usual, which shows that the chain goes on after the failed
    // registration.
    EXPECT_EQ(ads->interCooldown, 45);
    EXPECT_TRUE(remote->shouldShowAds);
    EXPECT_TRUE(ads->shouldShowOpenAds);
    EXPECT_EQ(remote->configMaxDaySendRevenue, 1);
    EXPECT_FLOAT_EQ(remote->minValueRevenue, 0.1f);
    EXPECT_EQ(ads->interCooldownOverrideMap.Count(), 7u);
    // The missing value is reported and skipped. The entry below still has origin Default and
    // value "true", because what is shown is the value in force in the target.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "[RemoteConfig] AdsEnabled has null or unsupported value"));
    EXPECT_EQ(EntryOf("AdsEnabled")->origin, Origin::Default);
    EXPECT_EQ(EntryOf("AdsEnabled")->value, "true");
    EXPECT_EQ(EntryOf("InterAdsCooldown")->origin, Origin::Fetched);
}

// What the table says after a fetch with these remote values: the keys listed, each with its
// origin, value and (a part of) the reason it was refused; every other key its default.
struct TableCase {
    const char* name;
    std::map<std::string, std::string> remote;
    struct Row {
        const char* key;
        Origin origin;
        std::string value;
        // Part of the expected reason, compared by substring, and looked at just for rows whose
        // origin is Refused.
        const char* refused = "";
    };
    // Keys left out of this list are not ignored: the test requires them to keep their built-in
    // value and the origin Default.
    std::vector<Row> rows;
};

class RemoteTableTest : public RemoteConfigManagerTest,
                        public ::testing::WithParamInterface<TableCase> {};

TEST_P(RemoteTableTest, ShowsTheValueInForceAndWhereItCameFrom) {
    for (const auto& [key, text] : GetParam().remote)
        Remote(key.c_str(), text);
    StartServices();
    // The table must keep its size and order whatever was fetched, since the loop below pairs each
    // entry with kBuiltIn by index.
    ASSERT_EQ(Entries().size(), kBuiltIn.size());
    for (size_t i = 0; i < Entries().size(); ++i) {
        const RemoteConfigManager::Entry& entry = Entries()[i];
        SCOPED_TRACE(entry.key);
        ASSERT_EQ(entry.key, kBuiltIn[i].first);
        // Stays null when the case does not list the key, which sends the entry to the check
        // against the built-in default.
        const TableCase::Row* row = nullptr;
        for (const auto& r : GetParam().rows)
            if (entry.key == r.key) row = &r;
        if (!row) {
            EXPECT_EQ(entry.origin, Origin::Default);
            EXPECT_EQ(entry.value, kBuiltIn[i].second);
            continue;
        }
        EXPECT_EQ(entry.origin, row->origin);
        // For a refused key the expected value is the one still in force, not the remote text:
        // with "maybe" for AppOpenAds the table shows "true" and the reason is kept apart in
        // refused.
        EXPECT_EQ(entry.value, row->value);
        if (row->origin == Origin::Refused) {
            EXPECT_NE(entry.refused.find(row->refused), std::string::npos) << entry.refused;
            // A refusal is logged in one of two ways, as an error that ends with the entry's own
            // reason or as a warning for a missing or unsupported value, so either line passes.
            EXPECT_TRUE(
                Logged(engine::LogLevel::Error, "[RemoteConfig] Error applying value for key " +
                                                    entry.key + ": " + entry.refused) ||
                Logged(engine::LogLevel::Warning,
                       "[RemoteConfig] " + entry.key + " has null or unsupported value"));
        } else {
            // An entry that was fetched must not carry a reason.
            EXPECT_EQ(entry.refused, "");
        }
    }
}

// Expected values are the table's own spelling, not the remote text: "60" is shown as "60.0",
// {"Idle": 30} as {"Idle":30.0}, and "0" for a boolean as "false". kBuiltIn[11] is
// InterAdsCooldownOverride, so a key inserted before it in that list means changing the index here
// too. The lambda at the end turns each case name into the test name, which must therefore be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fetches, RemoteTableTest,
    ::testing::Values(
        TableCase{"CooldownAndOverride",
                  {{"InterAdsCooldown", "60"}, {"InterAdsCooldownOverride", R"({"Idle": 30})"}},
                  {{"InterAdsCooldown", Origin::Fetched, "60.0"},
                   {"InterAdsCooldownOverride", Origin::Fetched, R"({"Idle":30.0})"}}},
        TableCase{"DisabledPlacement",
                  {{"DisableAdPlacements", R"(["RechargeEnergy"])"}},
                  {{"DisableAdPlacements", Origin::Fetched, R"(["RechargeEnergy"])"}}},
        TableCase{"MalformedOverride",
                  {{"InterAdsCooldownOverride", "{bad"}, {"InterAdsCooldown", "30"}},
                  {{"InterAdsCooldownOverride", Origin::Refused, kBuiltIn[11].second},
                   {"InterAdsCooldown", Origin::Fetched, "30.0"}}},
        TableCase{"AdsOff", {{"AdsEnabled", "false"}}, {{"AdsEnabled", Origin::Fetched, "false"}}},
        TableCase{"BadBoolThenLaterKeys",
                  {{"AppOpenAds", "maybe"}, {"ShowChooseRole", "true"}, {"EnableAudioAds", "0"}},
                  {{"AppOpenAds", Origin::Refused, "true", "'maybe' is not a boolean"},
                   {"ShowChooseRole", Origin::Fetched, "true"},
                   {"EnableAudioAds", Origin::Fetched, "false"}}},
        TableCase{"NotAWholeNumber",
                  {{"config_max_day_send_revenue", "2.5"}, {"min_value_revenue", "0.25"}},
                  {{"config_max_day_send_revenue", Origin::Refused, "1", "not a whole number"},
                   {"min_value_revenue", Origin::Fetched, "0.25"}}},
        TableCase{"AnEmptyList",
                  {{"DisableAdPlacements", ""}},
                  {{"DisableAdPlacements", Origin::Refused, "[]", "null or unsupported value"}}},
        // The second network never starts: its keys keep their defaults whatever comes.
        TableCase{"TheDormantNetwork", {{"GDPR", "false"}, {"TryGetAOATime", "30"}}, {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// A remote-configuration service whose answers come at once, with the fetch status the test
// sets for the moment the activation is answered.
class ScriptedRemoteConfig final : public services::IRemoteConfig {
public:
    // Takes effect at the first activation, so the fetch itself reports success and the status
    // changes between the two steps.
    services::FetchStatus statusAfterActivation = services::FetchStatus::Success;
    bool activationOk = true;

    void SetDefaults(engine::Object*, std::vector<std::pair<std::string, std::string>> defaults,
                     services::Done done) override {
        // The defaults are kept because GetValue answers from them; without them each key would
        // come back with no value.
        for (auto& [key, text] : defaults)
            defaults_[key] = text;
        done(services::ServiceResult::Success());
    }
    void Fetch(engine::Object*, double, services::Done done) override {
        info_.lastFetchStatus = services::FetchStatus::Success;
        // A fixed time, so the closing chain line can be compared in full: it appears there as
        // 2026-03-01T08:00:05Z.
        info_.fetchTime = engine::DateTime(2026, 3, 1, 8, 0, 5, engine::DateTimeKind::Utc);
        // The callback runs before Fetch returns, so the rest of the chain runs nested inside this
        // call. The status and time must be set first, because the chain may read them through
        // info().
        done(services::ServiceResult::Success());
    }
    void Activate(engine::Object*,
                  std::function<void(const services::ServiceResult&, bool)> done) override {
        ++activations;
        // The status is set on the first activation and before the callback, so the manager sees
        // it as soon as it is answered. A second activation leaves it alone.
        if (activations == 1) info_.lastFetchStatus = statusAfterActivation;
        // The flag passed last is true even when the result is a failure, so the manager has to
        // judge by the result.
        done(activationOk ? services::ServiceResult::Success()
                          : services::ServiceResult::Failure("refused"),
             true);
    }
    services::RemoteValue GetValue(const std::string& key) const override {
        auto found = defaults_.find(key);
        // A key that was not registered gets an empty RemoteValue instead of an error.
        if (found == defaults_.end()) return {};
        return {found->second, services::RemoteValueSource::Default};
    }
    services::FetchInfo info() const override { return info_; }

    int activations = 0;

private:
    std::map<std::string, std::string> defaults_;
    services::FetchInfo info_;
};

struct StatusCase {
    services::FetchStatus status;
    bool activationOk;
    // Compared with the first and the last line alone; the lines for the applied keys in between
    // are covered by the chain test.
    std::vector<std::string> lines;  // the first and the last chain lines
};

class FetchStatusLineTest : public RemoteConfigManagerTest,
                            public ::testing::WithParamInterface<StatusCase> {};

TEST_P(FetchStatusLineTest, FollowsTheActivationWithTheLastFetchStatus) {
    auto scripted = std::make_unique<ScriptedRemoteConfig>();
    scripted->statusAfterActivation = GetParam().status;
    scripted->activationOk = GetParam().activationOk;
    ScriptedRemoteConfig* service = scripted.get();
    // The scripted service replaces the fixture's one before RemoteConfigManager is first asked
    // for in this test.
    services::ServiceHub::Of(world).Use(std::move(scripted));
    AdManager::Instance();
    // The chain is started directly and not through GameServices. The scripted answers come inside
    // the calls, so it is finished when this returns and no frames are stepped.
    RemoteConfigManager::Instance()->StartAsync();
    const std::vector<std::string> lines = ChainLines();
    ASSERT_FALSE(lines.empty());
    // lines is known not to be empty here, which front() and back() need; with a single line both
    // would return the same one.
    EXPECT_EQ((std::vector<std::string>{lines.front(), lines.back()}), GetParam().lines);
    // The second activation follows a last fetch status of Success. With Pending or Failure the
    // chain stops after one.
    EXPECT_EQ(service->activations, GetParam().status == services::FetchStatus::Success ? 2 : 1);
}

// The result of the activation decides the first line and the fetch status decides the last,
// independently: Pending gives the same closing line whether the activation succeeded or was
// refused.
INSTANTIATE_TEST_SUITE_P(
    Statuses, FetchStatusLineTest,
    ::testing::Values(
        StatusCase{services::FetchStatus::Success,
                   true,
                   {"Fetch completed successfully!",
                    "Remote data loaded and ready (last fetch time 2026-03-01T08:00:05Z)."}},
        StatusCase{services::FetchStatus::Pending,
                   true,
                   {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        StatusCase{services::FetchStatus::Failure,
                   true,
                   {"Fetch completed successfully!", "Fetch failed for unknown reason"}},
        StatusCase{services::FetchStatus::Pending,
                   false,
                   {"Fetch encountered an error.", "Latest Fetch call still pending."}}));

TEST_F(RemoteConfigManagerTest, AFailedActivationIsLoggedAndAppliesNothing) {
    Remote("InterAdsCooldown", "10");
    // Here the fetch succeeds and the step after it fails, so the remote 10 has arrived but is not
    // in force.
    settings.remoteConfig.calls["Activate"].succeed = false;
    Apply();
    RemoteConfigManager* remote = StartServices();
    EXPECT_FALSE(remote->isReady);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[RemoteConfig] Fetch encountered an error."));
    // The cooldown keeps its built-in 90, so a failed activation leaves the settings as a failed
    // fetch does; the difference is that this one logs a warning in the chain.
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
}

}  // namespace
}  // namespace game
