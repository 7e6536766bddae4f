// The seam between AdManager and the ad-mediation SDK.
#pragma once

#include <string>

#include "game/ads/AdTypes.h"

namespace game {

// Lists what a mediation backend must provide: a start, status, readiness and show calls for the
// interstitial and rewarded formats, and show, hide and height for the banner. Placements are
// passed as plain strings.
class IMediationController {
public:
    // Lets a backend be deleted through a pointer to this interface.
    virtual ~IMediationController() = default;

    virtual void Init() = 0;
    virtual void OnStartWatchFullscreenAds() = 0;
    virtual void OnFinishWatchFullscreenAds() = 0;
    virtual AdsStatus InterAdStatus() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual AdsStatus RewardAdStatus() const = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual bool IsBannerAdLoaded() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Screen pixels.
    virtual float GetBannerHeight() const = 0;
};

}  // namespace game
