// A world with the game's ad managers on one object, over the scripted ad SDK: the ad manager,
// the mediation controller, the break-ad controller and the two ad hosts, with a game manager
// (not started) that holds the unit ids. Frames of a tenth of a second.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AudioAdController.h"
#include "game/ads/BreakAdsController.h"
#include "game/ads/PrimaryMediationController.h"
#include "services/ads/testing/ScriptedAdMediation.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game::testing {

inline constexpr const char* kInter = "unit-inter";
inline constexpr const char* kReward = "unit-reward";
inline constexpr const char* kBanner = "unit-banner";
inline constexpr const char* kAppOpen = "unit-aoa";

class AdsFixture : public PrefsFixture {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        PrefsFixture::SetUp();
        sdk = &services::testing::ScriptedAdMediation::In(services::ServiceHub::Of(world));
        world.content().AddFile("config/GameSetting.json", R"({"type": "LMGameSetting",
            "interId": "unit-inter", "rewardId": "unit-reward", "bannerId": "unit-banner",
            "aoaId": "unit-aoa"})");
        world.content().AddFile("scenes/Ads.json", SceneText());
        auto loaded = world.content().LoadObjects("scenes/Ads.json", world.activeScene());
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        gm = GameManager::Instance();
        ads = AdManager::Instance();
        controller = engine::GameObject::Find("Ads")->GetComponent<PrimaryMediationController>();
        breakAds = engine::GameObject::Find("Ads")->GetComponent<BreakAdsController>();
        ASSERT_TRUE(gm && ads && controller && breakAds);
    }

    // The scene: `network` is the ad manager's network (0 primary, 1 alternate).
    virtual std::string SceneText() const {
        return R"({"objects": [{"id": "ads", "name": "Ads", "components": [
            {"type": "GameManager", "enabled": false,
             "gameSetting": {"asset": "config/GameSetting.json"}},
            {"type": "PrimaryMediationController"},
            {"type": "BreakAdsController"},
            {"type": "AudioAdController", "placementId": "icon"},
            {"type": "BannerAutoRefreshController"},
            {"type": "BillboardAdInit"},
            {"type": "AdManager", "network": )" +
               std::to_string(network) + R"(, "primaryMediation": {"ref": "ads"},
             "breakAdsController": {"ref": "ads"}, "billboardAds": {"ref": "ads"},
             "audioAds": {"ref": "ads"}}]}]})";
    }

    void Step(float seconds) {
        world.StepFrames(std::max(1, int(seconds / kFrame + 0.5f)), kFrame);
    }
    // The SDK started: Init's half-second wait, then the start-up answered.
    void StartSdk() {
        ads->Init();
        Step(0.6f);
        ASSERT_TRUE(sdk->Initialised());
    }
    // The SDK started and the units set up (the interstitial and rewarded loads pending).
    void StartUnits() {
        StartSdk();
        ads->InitInterRewardBanner();
        Step(kFrame);
    }
    // Both full-screen units loaded.
    void LoadBoth() {
        StartUnits();
        ASSERT_TRUE(sdk->FinishLoad(kInter, true));
        ASSERT_TRUE(sdk->FinishLoad(kReward, true));
    }
    void AdsOff() { RemoteConfigManager::Instance()->shouldShowAds = false; }

    int LoadsOf(const std::string& unit) const {
        const auto loads = sdk->CallsNamed("Load");
        return int(std::count_if(loads.begin(), loads.end(),
                                 [&unit](const auto& call) { return call.unitId == unit; }));
    }
    std::vector<std::string> ShownPlacements() const {
        std::vector<std::string> placements;
        for (const auto& call : sdk->CallsNamed("Show"))
            placements.push_back(call.placement);
        return placements;
    }

    int network = 0;
    services::testing::ScriptedAdMediation* sdk = nullptr;
    GameManager* gm = nullptr;
    AdManager* ads = nullptr;
    PrimaryMediationController* controller = nullptr;
    BreakAdsController* breakAds = nullptr;
};

}  // namespace game::testing
