#include "game/ads/AdManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/ads/BreakAdsController.h"
#include "services/ads/AdMediation.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

const LMGameSetting* Setting() {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    return gm ? gm->gameSetting.get() : nullptr;
}

// The unit ids are authored in the game-setting asset.
std::string UnitId(std::string LMGameSetting::*id) {
    const LMGameSetting* setting = Setting();
    return setting ? setting->*id : std::string();
}

services::Done WarnOnFailure(std::string what) {
    return [what = std::move(what)](const services::ServiceResult& result) {
        if (!result.ok) engine::Log::Warning("AdManager: " + what + " failed: " + result.error);
    };
}

}  // namespace

void AdManager::Init() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return;
    hub->ads().Initialize(this, [this](const services::ServiceResult& result) {
        if (!result.ok) {
            engine::Log::Warning("AdManager: the mediation SDK did not start: " + result.error);
            return;
        }
        _sdkInited = true;
    });
}

void AdManager::InitInterRewardBanner() {
    StartRoutine(SetUpUnits());
}

engine::Routine AdManager::SetUpUnits() {
    float waited = 0;
    while (!_sdkInited) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) co_return;
    hub->ads().LoadInterstitial(this, UnitId(&LMGameSetting::interId),
                                WarnOnFailure("the interstitial load"));
    hub->ads().LoadRewarded(this, UnitId(&LMGameSetting::rewardId),
                            WarnOnFailure("the rewarded load"));
    if (waited < BannerInitDelay) co_await engine::WaitForSeconds{BannerInitDelay - waited};
    if (!GameManager::EnableAds()) co_return;
    hub = services::ServiceHub::Current();
    if (!hub) co_return;
    hub->ads().CreateBanner(this, UnitId(&LMGameSetting::bannerId), WarnOnFailure("the banner"));
}

bool AdManager::IsAdsEnable(const std::string& placement) const {
    return std::find(disableAdPlacements.begin(), disableAdPlacements.end(), placement) ==
           disableAdPlacements.end();
}

std::string AdManager::VerifyRewardAdPlacement(const std::string& placement) {
    static const std::string prefix = "Reward_";
    return placement.starts_with(prefix) ? placement : prefix + placement;
}

bool AdManager::ShowRewardedAds(const std::string& placement,
                                const std::function<void()>& onGetReward) {
    if (!GameManager::EnableAds() || !IsAdsEnable(placement)) {
        if (onGetReward) onGetReward();
        return false;
    }
    GrantRewardWithoutAd(placement, onGetReward);
    return false;
}

void AdManager::GrantRewardWithoutAd(const std::string& placement,
                                     const std::function<void()>& onGetReward) {
    engine::Log::Info("AdManager: no rewarded ad can be shown yet; " +
                      VerifyRewardAdPlacement(placement) + " grants its reward without one");
    if (onGetReward) onGetReward();
}

void AdManager::Reflect(engine::Fields& f) {
    f("breakAdsController", _breakAdsController);
}

LUMORA_REGISTER_COMPONENT(AdManager);

}  // namespace game
