// The one door to ads. Start-up starts the mediation SDK (Init) and, once the gameplay scene
// has loaded, the ad units (InitInterRewardBanner). Remote configuration steers the fields
// below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/SerializedDictionary.h"
#include "game/utilities/Singleton.h"

namespace game {

class BreakAdsController;

class AdManager : public Singleton<AdManager> {
public:
    // Seconds from the unit set-up to the banner.
    static constexpr float BannerInitDelay = 20;

    // The general interstitial cooldown, seconds (remote key "InterAdsCooldown").
    float interCooldown = 90;
    // Per-placement cooldowns; the remote key "InterAdsCooldownOverride" replaces the whole map.
    SerializedDictionary<std::string, float> interCooldownOverrideMap{
        {"BreakAds", 90},      {"QuestDone", 90},      {"Idle", 45},           {"TvUI", 90},
        {"ChangeClothes", 90}, {"ShoppingOnline", 90}, {"SkipLivestream", 90},
    };
    // Placements that show no ad (remote key "DisableAdPlacements").
    std::vector<std::string> disableAdPlacements;
    // App-open switches (remote keys "AppOpenAds", "FirstSessionAppOpenAds", "AppResumeAds").
    bool shouldShowOpenAds = true;
    bool shouldShowOpenAdsFirstSession = true;
    bool shouldShowResumeAds = true;

    // Starts the mediation SDK.
    void Init();
    // Loads the interstitial and rewarded units once the SDK is initialised, and creates the
    // banner BannerInitDelay seconds after this call (at once when the SDK took longer).
    void InitInterRewardBanner();
    bool IsSdkInitialized() const { return _sdkInited; }

    // Whether the placement may show an ad (not in disableAdPlacements).
    bool IsAdsEnable(const std::string& placement) const;
    // The placement as the SDK sees it: "Reward_" in front unless it already begins with it.
    static std::string VerifyRewardAdPlacement(const std::string& placement);
    // A rewarded ad at the placement; `onGetReward` runs once the player has earned it. With ads
    // switched off or the placement disabled the reward is granted at once, without an ad.
    // Returns whether an ad was started.
    bool ShowRewardedAds(const std::string& placement, const std::function<void()>& onGetReward);

    // The authored break-ad controller, or null.
    game::BreakAdsController* BreakAdsController() const { return _breakAdsController.get(); }

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine SetUpUnits();
    // The mediation cannot show an ad yet: the reward is granted at once, with a log line, as
    // when ads are switched off. The full rewarded flow replaces this.
    void GrantRewardWithoutAd(const std::string& placement,
                              const std::function<void()>& onGetReward);

    bool _sdkInited = false;
    engine::Ref<game::BreakAdsController> _breakAdsController;
};

}  // namespace game
