#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/GameServices.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "tests/game/utilities/ServicesFacadeFixture.h"

namespace game {
namespace {

class RemoteConfigManagerTest : public testing::ServicesFacadeFixture {
protected:
    void Remote(const char* key, std::string text) {
        settings.remoteConfig.values[key] = {std::move(text)};
        Apply();
    }
    // The cloud platform gets ready, then remote configuration runs its chain.
    RemoteConfigManager* StartServices() {
        GameServices::Instance()->Init();
        Frames(12);
        return RemoteConfigManager::Instance();
    }
};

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
    EXPECT_EQ(Log().Of("remoteConfig", "Activate").size(), 2u);
    EXPECT_TRUE(remote->isReady);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "[RemoteConfig] Fetch completed successfully!"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "[RemoteConfig] Remote data loaded and ready"));
    // Without remote values every target keeps its built-in default.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "[RemoteConfig] InterAdsCooldown = 90.0"));
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
    EXPECT_EQ(AdManager::Instance()->interCooldownOverrideMap.Count(), 7u);
}

TEST_F(RemoteConfigManagerTest, RemoteValuesReplaceTheCooldownsAndTheWholeOverrideMap) {
    Remote("InterAdsCooldown", "60");
    Remote("InterAdsCooldownOverride", R"({"Idle": 30})");
    Remote("DisableAdPlacements", R"(["RechargeEnergy"])");
    StartServices();
    AdManager* ads = AdManager::Instance();
    EXPECT_EQ(ads->interCooldown, 60);
    ASSERT_EQ(ads->interCooldownOverrideMap.Count(), 1u);
    float idle = 0;
    EXPECT_TRUE(ads->interCooldownOverrideMap.TryGetValue("Idle", idle));
    EXPECT_EQ(idle, 30);
    EXPECT_EQ(ads->disableAdPlacements, std::vector<std::string>{"RechargeEnergy"});
}

TEST_F(RemoteConfigManagerTest, TheAdSwitchTurnsAdsOff) {
    Remote("AdsEnabled", "false");
    StartServices();
    EXPECT_FALSE(RemoteConfigManager::Instance()->shouldShowAds);
    EXPECT_FALSE(GameManager::EnableAds());
}

struct MalformedCase {
    const char* key;
    const char* text;
};

class MalformedRemoteValueTest : public RemoteConfigManagerTest,
                                 public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedRemoteValueTest, LeavesItsTargetAndTheOtherKeysApplied) {
    Remote(GetParam().key, GetParam().text);
    Remote("InterAdsCooldown", "45");
    StartServices();
    EXPECT_TRUE(Logged(
        engine::LogLevel::Error,
        std::string("[RemoteConfig] Error applying value for key ") + GetParam().key + ": "));
    AdManager* ads = AdManager::Instance();
    EXPECT_TRUE(ads->shouldShowOpenAds);
    EXPECT_EQ(ads->interCooldownOverrideMap.Count(), 7u);
    EXPECT_TRUE(ads->disableAdPlacements.empty());
    EXPECT_EQ(ads->interCooldown, 45) << "the next keys are still applied";
}

INSTANTIATE_TEST_SUITE_P(Values, MalformedRemoteValueTest,
                         ::testing::Values(MalformedCase{"InterAdsCooldownOverride", "{bad"},
                                           MalformedCase{"InterAdsCooldownOverride", "[1]"},
                                           MalformedCase{"DisableAdPlacements", "[1, 2]"},
                                           MalformedCase{"AppOpenAds", "maybe"}));

TEST_F(RemoteConfigManagerTest, AnEmptyListTextIsNoValue) {
    Remote("DisableAdPlacements", "");
    StartServices();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "[RemoteConfig] DisableAdPlacements has null or unsupported value"));
}

TEST_F(RemoteConfigManagerTest, AFailedFetchKeepsTheBuiltInDefaultsForTheRun) {
    Remote("InterAdsCooldown", "10");
    settings.remoteConfig.calls["Fetch"].succeed = false;
    Apply();
    RemoteConfigManager* remote = StartServices();
    EXPECT_FALSE(remote->isReady);
    EXPECT_FALSE(Called("remoteConfig", "Activate"));
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
}

TEST_F(RemoteConfigManagerTest, AFailedActivationIsLoggedAndAppliesNothing) {
    Remote("InterAdsCooldown", "10");
    settings.remoteConfig.calls["Activate"].succeed = false;
    Apply();
    RemoteConfigManager* remote = StartServices();
    EXPECT_FALSE(remote->isReady);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[RemoteConfig] Fetch encountered an error."));
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
}

}  // namespace
}  // namespace game
