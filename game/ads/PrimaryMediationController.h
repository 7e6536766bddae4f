// The mediation controller over the ad SDK of services/ads: starts it, loads and reloads the
// interstitial and rewarded units with an exponential retry, creates and shows the banner, shows
// the app-open ad on first load and on return from the background, reports full-screen starts
// and finishes to AdManager and hands every paid impression to the revenue reporter.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/LMGameSetting.h"
#include "game/ads/IMediationController.h"
#include "game/utilities/LMBehaviour.h"
#include "services/ads/AdMediation.h"

namespace game {

class PrimaryMediationController : public LMBehaviour, public IMediationController {
public:
    bool IsInited() const { return _isInited; }
    int InterRetryAttempt() const { return _inter.retryAttempt; }
    int RewardRetryAttempt() const { return _reward.retryAttempt; }
    // Seconds of game time before a load that failed `attempt` times in a row is tried again.
    static float RetryDelay(int attempt);
    // Seconds the first app-open ad waits for remote configuration's answer.
    static constexpr float kRemoteConfigWait = 4;

    void Init() override;
    void InitInterRewardBanner();
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;
    AdsStatus InterAdStatus() const override { return _inter.status; }
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial(const std::string& placement) override;
    AdsStatus RewardAdStatus() const override { return _reward.status; }
    bool IsRewardedAdLoaded() const override;
    void ShowRewardedAd(const std::string& placement) override;
    bool IsBannerAdLoaded() const override { return _bannerInited; }
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() const override;

    void OnApplicationPause(bool paused) override;

private:
    // One full-screen unit: its kind, its id in the game setting and its load state.
    struct FullscreenUnit {
        services::AdFormat format;
        AdsType type;
        std::string LMGameSetting::*id;
        const char* name;     // for the log: "interstitial load failed"
        const char* loading;  // "loading an interstitial"
        AdsStatus status = AdsStatus::Unknown;
        int retryAttempt = 0;
        services::AdInfo info;  // the last loaded ad (its network is reported at show start)
    };

    services::AdListener UnitListener(FullscreenUnit PrimaryMediationController::*unit);
    engine::Routine ReloadAfter(float seconds, FullscreenUnit PrimaryMediationController::*unit);
    void Load(FullscreenUnit& unit);
    bool IsLoaded(const FullscreenUnit& unit) const;
    void Show(const FullscreenUnit& unit, const std::string& placement);
    engine::Routine StartSdk();
    engine::Routine SetUpUnits();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpAppOpen();
    engine::Routine ShowFirstOpenAd();
    void ShowAppOpenIfReady();
    void ForwardRevenue(const services::AdInfo& info, AdsType type);

    bool _isInited = false;
    FullscreenUnit _inter{services::AdFormat::Interstitial,
                          AdsType::Interstitial,
                          &LMGameSetting::interId,
                          "interstitial",
                          "an interstitial",
                          AdsStatus::Unknown,
                          0,
                          {}};
    FullscreenUnit _reward{services::AdFormat::Rewarded,
                           AdsType::RewardedVideo,
                           &LMGameSetting::rewardId,
                           "rewarded",
                           "a rewarded ad",
                           AdsStatus::Unknown,
                           0,
                           {}};
    services::AdInfo _currentAoaAdInfo;
    bool _bannerInited = false;
    bool _unitsStarted = false;
};

}  // namespace game
