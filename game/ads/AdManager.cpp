/*
 * Decides whether an ad may run, hands the show to the mediation controller and carries the
 * controller's reports back to the caller. The Try methods check the cooldown first; then come the
 * global switch, the disabled list and whether an ad is loaded. The caller's callbacks are parked
 * in three member slots before the controller is called, and its later reports empty them. The
 * slots serve one show at a time, so a new registration drops what the last one left. One clock,
 * _lastTimeShowInter, serves the cooldowns of all placements. Awake has to pick the controller
 * before an ad can start.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/ads/AudioAdController.h"
#include "game/ads/BillboardAdInit.h"
#include "game/ads/BreakAdsController.h"
#include "game/ads/PrimaryMediationController.h"
#include "game/ui/popups/PopupInterAdsNotif.h"
#include "game/ui/popups/PopupNoInternet.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

namespace {

// Applying it twice changes nothing: "Idle" becomes "Inter_Idle", and "Inter_Idle" stays as it is.
// The match is case-sensitive.
std::string WithPrefix(const std::string& prefix, const std::string& placement) {
    return placement.starts_with(prefix) ? placement : prefix + placement;
}

// Runs a kept callback once: it is cleared before it runs, so a report that comes again
// without a new show finds nothing to run.
void RunOnce(AdManager::Callback& callback) {
    // A moved-from std::function is left in an unspecified state, hence the explicit null.
    // Clearing before the call also lets the callback start another show: what that show registers
    // in this slot is not wiped afterwards.
    AdManager::Callback run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

}  // namespace

void AdManager::Awake() {
    Singleton<AdManager>::Awake();
    _mediationController = nullptr;
    // The network is read once, here; changing the field later does not switch controllers.
    if (network == AdsNetwork::Primary) {
        _mediationController = _primaryMediation.get();
        if (!_mediationController)
            engine::Log::Warning("AdManager: the primary network has no mediation controller");
    } else {
        engine::Log::Warning(
            "AdManager: no mediation controller serves the alternate network; "
            "no ad will show");
    }
}

IMediationController* AdManager::MediationController() const {
    // The controller is a component of the scene: gone with it, never dangling.
    return _mediationController && _primaryMediation ? _mediationController : nullptr;
}

IMediationController* AdManager::ControllerOrWarn(const char* what) const {
    IMediationController* controller = MediationController();
    if (!controller)
        engine::Log::Warning(std::string("AdManager: no mediation controller; ") + what);
    return controller;
}

void AdManager::Init() {
    if (IMediationController* controller = ControllerOrWarn("the SDK is not started"))
        controller->Init();
    // The clock starts even without a controller, so the first interstitial waits a full cooldown
    // from start-up.
    _lastTimeShowInter = engine::Time::time();
}

void AdManager::InitInterRewardBanner() {
    // The second check keeps the primary units from being set up when another network is chosen,
    // even though the component itself exists.
    if (_primaryMediation && MediationController()) _primaryMediation->InitInterRewardBanner();
    StartRoutine(StartHostsLater());
}

engine::Routine AdManager::StartHostsLater() {
    co_await engine::WaitForSecondsRealtime{BannerInitDelay};
    // Each host is looked up only after the wait, since it may have gone in the meantime.
    if (_billboardAds) _billboardAds->Init();
    if (_audioAds) _audioAds->Init();
}

void AdManager::ResetInterCooldown() {
    _lastTimeShowInter = engine::Time::time();
}

// All three slots are overwritten together; passing null empties a slot, so a reward left from an
// earlier show cannot be paid out by a later one.
void AdManager::RegisterCallback(Callback onStartAds, Callback onFinishAds, Callback onGetReward) {
    _onStartFullscreenAds = std::move(onStartAds);
    _onFinishFullscreenAds = std::move(onFinishAds);
    _onGetRewardedAds = std::move(onGetReward);
}

bool AdManager::IsInterstitialAdReady() const {
    IMediationController* controller = MediationController();
    return controller && controller->IsInterstitialLoaded();
}

bool AdManager::IsRewardAdReady() const {
    IMediationController* controller = MediationController();
    return controller && controller->IsRewardedAdLoaded();
}

bool AdManager::IsBannerAdReady() const {
    IMediationController* controller = MediationController();
    return controller && controller->IsBannerAdLoaded();
}

bool AdManager::IsAdsEnable(const std::string& placement) const {
    // Compares the whole name exactly as passed in, prefix included if there is one; an empty list
    // disables nothing.
    return std::find(disableAdPlacements.begin(), disableAdPlacements.end(), placement) ==
           disableAdPlacements.end();
}

// An override replaces the general cooldown, whether shorter or longer. With the built-in values
// and 30 seconds on the clock, "Idle" has 45 - 30 = 15 seconds left, while a placement without an
// entry has 90 - 30 = 60. After 100 seconds both give 0, not a negative number.
float AdManager::InterCooldownLeft(const std::string& placement) const {
    const float* overridden = interCooldownOverrideMap.Find(placement);
    const float cooldown = overridden ? *overridden : interCooldown;
    return std::max(0.0f, cooldown - (engine::Time::time() - _lastTimeShowInter));
}

bool AdManager::CanShowInterstitial(const std::string& placement) const {
    return InterCooldownLeft(placement) <= 0;
}

bool AdManager::TryShowInterstitialAd(const std::string& placement, bool notif, Callback onStart,
                                      Callback onFinish) {
    if (!CanShowInterstitial(placement)) return false;
    engine::Ref<AdManager> self(this);
    // Wraps the caller's callback so that the clock restarts at the finish report, after the
    // callback has run; time spent in the ad does not use up the cooldown.
    Callback finish = [self, onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
        if (self) self->ResetInterCooldown();
    };
    if (!ShowInterstitialAd(placement, notif, std::move(onStart), std::move(finish))) return false;
    // Restarts the clock at the request too, which covers the stretch until the finish report. A
    // refused show returns earlier and leaves the clock alone.
    _lastTimeShowInter = engine::Time::time();
    return true;
}

bool AdManager::TryShowInterstitialAdRegardingCountDown(const std::string& placement, bool notif,
                                                        Callback onStart, Callback onFinish) {
    if (_breakAdsController && _breakAdsController->IsCountingDown()) return false;
    return TryShowInterstitialAd(placement, notif, std::move(onStart), std::move(onFinish));
}

bool AdManager::ShowInterstitialAd(const std::string& placement, bool notif, Callback onStart,
                                   Callback onFinish) {
    if (!GameManager::EnableAds() || !IsAdsEnable(placement)) return false;
    if (!IsInterstitialAdReady()) {
        AnalyticManager::LogEvent("monetize_novideo_inter");
        return false;
    }
    // Registered before the show, because the controller may report the start from within its own
    // call.
    RegisterCallback(std::move(onStart), std::move(onFinish), nullptr);
    const std::string sdkPlacement = VerifyInterAdPlacement(placement);
    engine::Ref<AdManager> self(this);
    // Captures the placement by value and the manager through a Ref, so the popup can keep the
    // function after this method has returned. The controller is looked up again when it runs.
    auto show = [self, sdkPlacement] {
        if (!self) return;
        // The controller's show reports the start of the full-screen ad, once.
        if (IMediationController* controller = self->MediationController())
            controller->ShowInterstitial(sdkPlacement);
    };
    if (notif) {
        PopupInterAdsNotif::Show(show, 2);
    } else {
        show();
    }
    return true;
}

bool AdManager::ShowRewardedAds(const std::string& placement, Callback onGetReward,
                                Callback onStart, Callback onFinish) {
    IMediationController* controller = MediationController();
    // Taken before anything is shown, so the click event logged at the end carries the state the
    // player met.
    AdsStatus status = controller ? controller->RewardAdStatus() : AdsStatus::NoAds;
    AdsType type = AdsType::RewardedVideo;
    bool result = false;
    if (!GameManager::EnableAds() || !IsAdsEnable(placement)) {
        status = AdsStatus::NoAds;
        // The reward is granted here although the method returns false; callers must not read
        // false as "no reward".
        if (onGetReward) onGetReward();
    } else if (IsRewardAdReady()) {
        RegisterCallback(std::move(onStart), std::move(onFinish), std::move(onGetReward));
        controller->ShowRewardedAd(VerifyRewardAdPlacement(placement));
        result = true;
    } else {
        AnalyticManager::LogEvent("monetize_novideo_rewarded");
        if (GameManager::NetworkAvailable()) {
            status = controller ? controller->InterAdStatus() : AdsStatus::NoAds;
            type = AdsType::Interstitial;
            // The reward callback goes into the finish slot, so the interstitial's finish report
            // pays it. The placement gets both prefixes: "Shop" is checked against the disabled
            // list as "Reward_Shop" and reaches the SDK as "Inter_Reward_Shop".
            if (ShowInterstitialAd(VerifyRewardAdPlacement(placement), false, nullptr,
                                   std::move(onGetReward))) {
                _logAdRewardReceiveFlag = true;
                result = true;
            } else {
                PopupNotification::Show("No reward video available! Try again later.", 2);
            }
        } else {
            status = AdsStatus::NoNetwork;
            PopupNoInternet::Show();
        }
    }
    AnalyticManager::LogAdButtonClicked(placement, type, status);
    return result;
}

void AdManager::TryLogAdRewardReceived(const std::string& placement, AdsType adsType,
                                       const std::string& network) {
    // An ordinary interstitial stops here; a rewarded video passes, and so does an interstitial
    // while the flag is set. Passing clears the flag, so it counts for one report.
    if (adsType != AdsType::RewardedVideo && !_logAdRewardReceiveFlag) return;
    _logAdRewardReceiveFlag = false;
    AnalyticManager::LogAdRewardReceived(placement, adsType, CurrentAdSource, network);
}

void AdManager::OnStartWatchFullscreenAds() {
    // Set before the callback runs, so code called from it already sees the new state; the finish
    // report keeps the same order.
    _isWatchingFullscreenAds = true;
    RunOnce(_onStartFullscreenAds);
}

void AdManager::OnFinishWatchFullscreenAds() {
    _isWatchingFullscreenAds = false;
    RunOnce(_onFinishFullscreenAds);
}

// The reward has its own slot, so it may arrive before or after the finish report.
void AdManager::OnRewardGranted() {
    RunOnce(_onGetRewardedAds);
}

bool AdManager::ShowBanner() {
    // Cleared first, so each early return leaves the banner marked as off.
    _isBannerEnable = false;
    if (!GameManager::EnableAds()) return false;
    IMediationController* controller = MediationController();
    if (controller && controller->IsBannerAdLoaded()) {
        controller->ShowBanner();
        _isBannerEnable = true;
        return true;
    }
    if (!GameManager::NetworkAvailable()) PopupNoInternet::Show();
    return false;
}

void AdManager::HideBanner() {
    if (IMediationController* controller = MediationController()) controller->HideBanner();
    _isBannerEnable = false;
}

bool AdManager::IsBannerEnable() const {
    // The switch is read on each call, so turning ads off makes this false, and the height 0,
    // without a HideBanner call.
    return GameManager::EnableAds() && _isBannerEnable;
}

float AdManager::GetBannerHeight() const {
    IMediationController* controller = MediationController();
    return controller && IsBannerEnable() ? controller->GetBannerHeight() : 0.0f;
}

std::string AdManager::VerifyInterAdPlacement(const std::string& placement) {
    return WithPrefix("Inter_", placement);
}

std::string AdManager::VerifyRewardAdPlacement(const std::string& placement) {
    return WithPrefix("Reward_", placement);
}

// Lists the network and the component references; the cooldowns, disabled placements and app-open
// switches are not among them and start from their defaults in the class.
void AdManager::Reflect(engine::Fields& f) {
    f("breakAdsController", _breakAdsController)("network", network)(
        "primaryMediation", _primaryMediation)("billboardAds", _billboardAds)("audioAds",
                                                                              _audioAds);
}

LUMORA_REGISTER_COMPONENT(AdManager);

}  // namespace game
