// The mediation controller over the ad SDK of services/ads: starts it, loads and reloads the
// interstitial and rewarded units with an exponential retry, creates and shows the banner, shows
// the app-open ad on first load and on return from the background, reports full-screen starts
// and finishes to AdManager and hands every paid impression to the revenue reporter.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/ads/IMediationController.h"
#include "game/utilities/LMBehaviour.h"
#include "services/ads/AdMediation.h"

namespace game {

class PrimaryMediationController : public LMBehaviour, public IMediationController {
public:
    bool IsInited() const { return _isInited; }
    int InterRetryAttempt() const { return _interRetryAttempt; }
    int RewardRetryAttempt() const { return _rewardRetryAttempt; }
    // Seconds of game time before a load that failed `attempt` times in a row is tried again.
    static float RetryDelay(int attempt);
    // Seconds the first app-open ad waits for remote configuration's answer.
    static constexpr float kRemoteConfigWait = 4;

    void Init() override;
    void InitInterRewardBanner();
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;
    AdsStatus InterAdStatus() const override { return _interAdStatus; }
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial(const std::string& placement) override;
    AdsStatus RewardAdStatus() const override { return _rewardAdStatus; }
    bool IsRewardedAdLoaded() const override;
    void ShowRewardedAd(const std::string& placement) override;
    bool IsBannerAdLoaded() const override { return _bannerInited; }
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() const override;

    void OnApplicationPause(bool paused) override;

private:
    engine::Routine StartSdk();
    engine::Routine SetUpUnits();
    engine::Routine ReloadAfter(float seconds, services::AdFormat format);
    void SetUpInterstitial();
    void LoadInterstitial();
    void SetUpRewarded();
    void LoadRewarded();
    void SetUpBanner();
    void SetUpAppOpen();
    engine::Routine ShowFirstOpenAd();
    void ShowAppOpenIfReady();
    void ForwardRevenue(const services::AdInfo& info, AdsType type);

    bool _isInited = false;
    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    AdsStatus _interAdStatus = AdsStatus::Unknown;
    AdsStatus _rewardAdStatus = AdsStatus::Unknown;
    services::AdInfo _currentInterAdInfo;
    services::AdInfo _currentRewardAdInfo;
    services::AdInfo _currentAoaAdInfo;
    bool _bannerInited = false;
    bool _unitsStarted = false;
};

}  // namespace game
