// The one door to ads. Game and UI code ask it for a rewarded ad or an interstitial at a named
// placement and for the banner's state; it applies the global switch (GameManager::EnableAds),
// the disabled placements, the interstitial cooldowns, the placement prefixes and the rewarded
// fallback, and leaves the SDK work to the mediation controller. Start-up starts the SDK (Init)
// and, once the gameplay scene has loaded, the ad units and the audio-ad and billboard hosts
// (InitInterRewardBanner). Remote configuration steers the public fields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/AdTypes.h"
#include "game/data/SerializedDictionary.h"
#include "game/utilities/Singleton.h"

namespace game {

class AudioAdController;
class BillboardAdInit;
class BreakAdsController;
class IMediationController;
class PrimaryMediationController;

// Which mediation implementation serves the ads.
enum class AdsNetwork : int { Primary = 0, Alternate = 1 };
LUMORA_ENUM(AdsNetwork, Primary, Alternate)

class AdManager : public Singleton<AdManager> {
public:
    using Callback = std::function<void()>;

    // Seconds from the unit set-up to the banner, and to the audio-ad and billboard hosts.
    static constexpr float BannerInitDelay = 20;
    // The ad source reported with every ad event: the mediation SDK in use.
    static constexpr const char* CurrentAdSource = "local";

    // App-open switches (remote keys "AppOpenAds", "FirstSessionAppOpenAds", "AppResumeAds");
    // showedFirstOpenAd releases the loading screen. One manager serves the whole run, so they
    // live on it rather than in statics that would outlive a world.
    bool shouldShowOpenAds = true;
    bool shouldShowOpenAdsFirstSession = true;
    bool shouldShowResumeAds = true;
    bool showedFirstOpenAd = false;

    AdsNetwork network = AdsNetwork::Primary;

    // The general interstitial cooldown, seconds (remote key "InterAdsCooldown").
    float interCooldown = 90;
    // Per-placement cooldowns; the remote key "InterAdsCooldownOverride" replaces the whole map.
    SerializedDictionary<std::string, float> interCooldownOverrideMap{
        {"BreakAds", 90},      {"QuestDone", 90},      {"Idle", 45},           {"TvUI", 90},
        {"ChangeClothes", 90}, {"ShoppingOnline", 90}, {"SkipLivestream", 90},
    };
    // Placements that show no ad (remote key "DisableAdPlacements").
    std::vector<std::string> disableAdPlacements;

    // Raised by the mediation controller when the banner is shown, hidden or (re)loaded.
    engine::Event<> onShowBanner;
    engine::Event<> onHideBanner;
    engine::Event<> onBannerLoaded;

    // Starts the mediation SDK and the interstitial cooldown clock.
    void Init();
    // Sets up the interstitial, rewarded and banner units, and BannerInitDelay seconds of real
    // time later starts the billboard and audio-ad hosts.
    void InitInterRewardBanner();

    void ResetInterCooldown();
    // Keeps the callbacks of the next full-screen show, replacing the last ones.
    void RegisterCallback(Callback onStartAds, Callback onFinishAds, Callback onGetReward);

    bool IsInterstitialAdReady() const;
    bool IsRewardAdReady() const;
    bool IsBannerAdReady() const;
    // Whether the placement may show an ad (not in disableAdPlacements).
    bool IsAdsEnable(const std::string& placement) const;
    // Whether the placement's cooldown has passed since the cooldown clock last restarted.
    bool CanShowInterstitial(const std::string& placement) const;
    // Seconds until CanShowInterstitial(placement) turns true (0 when it is).
    float InterCooldownLeft(const std::string& placement) const;

    // An interstitial when the placement's cooldown has passed; `onFinish` runs once the ad is
    // displayed. Returns whether an ad was started.
    bool TryShowInterstitialAd(const std::string& placement, bool notif = false,
                               Callback onStart = {}, Callback onFinish = {});
    // The same, refused while a break-ad countdown runs.
    bool TryShowInterstitialAdRegardingCountDown(const std::string& placement, bool notif = false,
                                                 Callback onStart = {}, Callback onFinish = {});
    // An interstitial without a cooldown check.
    bool ShowInterstitialAd(const std::string& placement, bool notif = false, Callback onStart = {},
                            Callback onFinish = {});
    // A rewarded ad; `onGetReward` runs once the player has earned it. With ads switched off or
    // the placement disabled the reward is granted at once, without an ad; with no rewarded ad
    // loaded an interstitial stands in and its display grants the reward. Returns whether an ad
    // was started.
    bool ShowRewardedAds(const std::string& placement, Callback onGetReward, Callback onStart = {},
                         Callback onFinish = {});

    // The mediation controller's report of a displayed interstitial or a granted reward.
    void TryLogAdRewardReceived(const std::string& placement, AdsType adsType,
                                const std::string& network);

    bool ShowBanner();
    void HideBanner();
    bool IsBannerEnable() const;
    // The banner's height in screen pixels; 0 while it is not shown or ads are off.
    float GetBannerHeight() const;

    // The placement as the SDK sees it: the prefix in front unless it already begins with it.
    static std::string VerifyInterAdPlacement(const std::string& placement);
    static std::string VerifyRewardAdPlacement(const std::string& placement);

    bool IsWatchingFullscreenAds() const { return _isWatchingFullscreenAds; }
    game::BreakAdsController* BreakAdsController() const { return _breakAdsController.get(); }
    // The chosen mediation controller; null for a network without one.
    IMediationController* MediationController() const;

    // The mediation controller's side of a show: the full-screen state and its callbacks. Each
    // registered callback runs once, for the show it was registered for.
    void OnStartWatchFullscreenAds();
    void OnFinishWatchFullscreenAds();
    void OnRewardGranted();

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine StartHostsLater();
    IMediationController* ControllerOrWarn(const char* what) const;

    engine::Ref<game::BreakAdsController> _breakAdsController;
    engine::Ref<PrimaryMediationController> _primaryMediation;
    engine::Ref<BillboardAdInit> _billboardAds;
    engine::Ref<AudioAdController> _audioAds;
    IMediationController* _mediationController = nullptr;

    Callback _onStartFullscreenAds;
    Callback _onFinishFullscreenAds;
    Callback _onGetRewardedAds;
    bool _isWatchingFullscreenAds = false;
    bool _isBannerEnable = false;
    bool _logAdRewardReceiveFlag = false;
    float _lastTimeShowInter = 0;
};

}  // namespace game
