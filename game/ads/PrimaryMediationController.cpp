/*
 * Runs the ad formats over the mediation SDK and turns its callbacks into calls on the ad manager,
 * analytics and revenue events. Init starts the SDK and, on success, the app-open ad;
 * InitInterRewardBanner queues the interstitial, rewarded and banner units, which wait for that
 * same success. The two full-screen units share one listener, load and show path through a pointer
 * to member, while the app-open ad has its own flow. Callbacks can arrive late, so they check a
 * Ref or look the manager up again.
 */
#include "game/ads/PrimaryMediationController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/AnalyticsRevenueAds.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/utilities/Yielders.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

// Looked up at each use and null without a hub, so callers test it every time, even inside
// callbacks.
services::IAdMediation* Sdk() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    return hub ? &hub->ads() : nullptr;
}

AdManager* Ads() {
    return AdManager::HasInstance() ? AdManager::Instance() : nullptr;
}

// The unit ids are authored in the game-setting asset.
std::string UnitId(std::string LMGameSetting::*id) {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const LMGameSetting* setting = gm ? gm->gameSetting.get() : nullptr;
    return setting ? setting->*id : std::string();
}

// These strings go out as the ad format of the revenue events, so changing one changes the
// reported data.
const char* FormatName(AdsType type) {
    switch (type) {
        case AdsType::RewardedVideo:
            return "video_reward";
        case AdsType::Interstitial:
            return "interstitial";
        case AdsType::Banner:
            return "banner";
        case AdsType::AppOpen:
            return "app_open";
        default:
            return "unknown";
    }
}

}  // namespace

// Doubles the wait with each failure and clamps the attempt to 0 to 6: attempt 1 waits 2 s,
// attempt 3 waits 8 s, and attempt 6 or later stays at 64 s.
float PrimaryMediationController::RetryDelay(int attempt) {
    return std::pow(2.0f, float(std::min(6, std::max(0, attempt))));
}

void PrimaryMediationController::Init() {
    StartRoutine(StartSdk());
}

engine::Routine PrimaryMediationController::StartSdk() {
    co_await Yielders::Get(0.5f);
    services::IAdMediation* sdk = Sdk();
    if (!sdk) co_return;
    // The SDK may answer after this component is gone; the Ref is tested before any member is
    // used.
    engine::Ref<PrimaryMediationController> self(this);
    sdk->Initialize(this, [self](const services::ServiceResult& result) {
        if (!self) return;
        if (!result.ok) {
            engine::Log::Warning("[Ads] the mediation SDK did not start: " + result.error);
            return;
        }
        services::IAdMediation* started = Sdk();
        if (!started) return;
        // The revenue listeners ride on each format's listener (SetUp* below); the app-open
        // unit has none of its own set-up, so its listener goes on here.
        engine::Log::Info("[Ads] mediation SDK initialised");
        // Releases the wait in SetUpUnits and lets OnApplicationPause show resume ads.
        self->_isInited = true;
        self->SetUpAppOpen();
    });
}

void PrimaryMediationController::InitInterRewardBanner() {
    // A second call does nothing, so the units are set up once and a second banner is not created.
    if (_unitsStarted) return;
    _unitsStarted = true;
    StartRoutine(SetUpUnits());
}

engine::Routine PrimaryMediationController::SetUpUnits() {
    // Counts the time spent waiting for the SDK, so the banner's delay runs from the start of this
    // routine and not from the SDK's answer. With a delay of 3 s and an SDK that took 2 s, the
    // banner waits 1 s more; after 4 s it follows at once.
    float waited = 0;
    while (!_isInited) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    SetUpInterstitial();
    SetUpRewarded();
    if (waited < AdManager::BannerInitDelay)
        co_await engine::WaitForSeconds{AdManager::BannerInitDelay - waited};
    SetUpBanner();
}

// The full-screen state lives in the ad manager; this passes the start on, and ShowAppOpenIfReady
// reads the state back to hold its ad.
void PrimaryMediationController::OnStartWatchFullscreenAds() {
    if (AdManager* ads = Ads()) ads->OnStartWatchFullscreenAds();
    engine::Log::Info("[Ads] full-screen ad started");
}

void PrimaryMediationController::OnFinishWatchFullscreenAds() {
    if (AdManager* ads = Ads()) ads->OnFinishWatchFullscreenAds();
    engine::Log::Info("[Ads] full-screen ad finished");
}

// --- interstitial and rewarded --------------------------------------------------------------

// What both full-screen units do alike: keep the loaded ad, retry a failed load with the backoff,
// reload after a show, and hand every paid impression on.
services::AdListener PrimaryMediationController::UnitListener(
    FullscreenUnit PrimaryMediationController::*unit) {
    // The lambdas capture the pointer to member and resolve it through the Ref once that has been
    // checked, so no reference into this object outlives it.
    engine::Ref<PrimaryMediationController> self(this);
    services::AdListener listener;
    listener.loaded = [self, unit](const services::AdInfo& info) {
        if (!self) return;
        FullscreenUnit& u = self.get()->*unit;
        u.status = AdsStatus::LoadSucceeded;
        // Kept because Show names the ad's network from it when it logs the start.
        u.info = info;
        // A good load ends the backoff; the next failure starts again at 2 s.
        u.retryAttempt = 0;
    };
    listener.loadFailed = [self, unit](const std::string& error) {
        if (!self) return;
        FullscreenUnit& u = self.get()->*unit;
        u.status = AdsStatus::LoadFailed;
        // A failed interstitial load ends the full-screen state, as its display would.
        if (u.type == AdsType::Interstitial) self->OnFinishWatchFullscreenAds();
        engine::Log::Warning(std::string("[Ads] ") + u.name + " load failed: " + error);
        // Counted before the delay is worked out, so the first failure waits 2 s and not 1 s.
        u.retryAttempt += 1;
        self->StartRoutine(self->ReloadAfter(RetryDelay(u.retryAttempt), unit));
    };
    // Closing an ad uses it up, so the next one is requested right away to be ready for the next
    // show.
    listener.hidden = [self, unit](const services::AdInfo&) {
        if (self) self->Load(self.get()->*unit);
    };
    listener.revenuePaid = [self, unit](const services::AdInfo& info) {
        if (self) self->ForwardRevenue(info, (self.get()->*unit).type);
    };
    return listener;
}

void PrimaryMediationController::SetUpInterstitial() {
    services::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    engine::Ref<PrimaryMediationController> self(this);
    services::AdListener listener = UnitListener(&PrimaryMediationController::_inter);
    // The manager's full-screen state ends once the ad is on screen, without waiting for it to be
    // hidden. The impression is logged first, with the placement and network the SDK reports.
    listener.displayed = [self](const services::AdInfo& info) {
        if (!self) return;
        if (AdManager* ads = Ads())
            ads->TryLogAdRewardReceived(info.placement, AdsType::Interstitial, info.networkName);
        self->OnFinishWatchFullscreenAds();
    };
    listener.displayFailed = [self](const services::AdInfo&, const std::string& error) {
        if (!self) return;
        engine::Log::Warning("[Ads] interstitial display failed: " + error);
        // The show is over without an ad: the full-screen state must not stay on (it holds
        // back the app-open ad), and a fallback's reward must not come from it.
        if (AdManager* ads = Ads()) ads->OnFullscreenAdsFailed();
        // Loads at once, without the backoff that a failed load goes through.
        self->Load(self->_inter);
    };
    // The listener goes on before the first load, so that load's result is heard.
    sdk->SetListener(services::AdFormat::Interstitial, this, std::move(listener));
    Load(_inter);
}

void PrimaryMediationController::SetUpRewarded() {
    services::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    engine::Ref<PrimaryMediationController> self(this);
    services::AdListener listener = UnitListener(&PrimaryMediationController::_reward);
    listener.displayed = [self](const services::AdInfo&) {
        if (self) self->OnFinishWatchFullscreenAds();
    };
    listener.displayFailed = [self](const services::AdInfo&, const std::string& error) {
        if (!self) return;
        engine::Log::Warning("[Ads] rewarded display failed: " + error);
        self->OnFinishWatchFullscreenAds();
        self->Load(self->_reward);
    };
    // Granting comes from this event and not from the display, so an ad that was merely shown
    // earns nothing here. It needs no Ref because it uses the manager alone.
    listener.rewardReceived = [](const services::AdInfo& info) {
        AdManager* ads = Ads();
        if (!ads) return;
        ads->OnRewardGranted();
        ads->TryLogAdRewardReceived(info.placement, AdsType::RewardedVideo, info.networkName);
    };
    sdk->SetListener(services::AdFormat::Rewarded, this, std::move(listener));
    Load(_reward);
}

// Takes the pointer to member, not a reference, and resolves it when the wait is over.
engine::Routine PrimaryMediationController::ReloadAfter(
    float seconds, FullscreenUnit PrimaryMediationController::*unit) {
    co_await engine::WaitForSeconds{seconds};
    Load(this->*unit);
}

void PrimaryMediationController::Load(FullscreenUnit& unit) {
    services::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    // The format tells the SDK which kind of ad to fetch; the unit id is read from the settings
    // again for each request.
    sdk->Load(unit.format, UnitId(unit.id));
    unit.status = AdsStatus::Loading;
    engine::Log::Info(std::string("[Ads] loading ") + unit.loading);
}

bool PrimaryMediationController::IsLoaded(const FullscreenUnit& unit) const {
    services::IAdMediation* sdk = Sdk();
    // Asks the SDK itself and not unit.status, which records the last load event seen here.
    return sdk && sdk->IsReady(UnitId(unit.id));
}

void PrimaryMediationController::Show(const FullscreenUnit& unit, const std::string& placement) {
    services::IAdMediation* sdk = Sdk();
    // Leaving here when nothing is loaded keeps the start from being logged and the full-screen
    // state from being switched on for an ad that will not appear.
    if (!sdk || !IsLoaded(unit)) return;
    sdk->Show(UnitId(unit.id), placement);
    AnalyticManager::LogAdShowStart(placement, unit.type, AdManager::CurrentAdSource,
                                    unit.info.networkName);
    OnStartWatchFullscreenAds();
}

bool PrimaryMediationController::IsInterstitialLoaded() const {
    return IsLoaded(_inter);
}

void PrimaryMediationController::ShowInterstitial(const std::string& placement) {
    Show(_inter, placement);
}

bool PrimaryMediationController::IsRewardedAdLoaded() const {
    return IsLoaded(_reward);
}

void PrimaryMediationController::ShowRewardedAd(const std::string& placement) {
    Show(_reward, placement);
}

// --- banner ---------------------------------------------------------------------------------

void PrimaryMediationController::SetUpBanner() {
    // With ads off the banner is not created and _bannerInited stays false, so GetBannerHeight
    // answers 0.
    if (!GameManager::EnableAds()) return;
    services::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    const std::string unit = UnitId(&LMGameSetting::bannerId);
    services::BannerOptions options;
    options.corner = services::BannerCorner::TopRight;
    options.extraParameters = {{"adaptive_banner", "false"}};
    // Asks for 40% of the screen's width, in density-independent units: 1080 pixels at a density
    // of 3 are 360 units, which gives 144.
    options.widthUnits = float(engine::Screen::width()) / sdk->ScreenDensity() * 0.4f;
    // Index 3 is the alpha, so the background is almost fully transparent.
    options.backgroundRgba[3] = 0.01f;

    engine::Ref<PrimaryMediationController> self(this);
    services::AdListener listener;
    listener.loaded = [](const services::AdInfo& info) {
        // Makes the listening adapters measure the height again, since it can change with the
        // loaded ad.
        if (AdManager* ads = Ads()) ads->onBannerLoaded.Invoke();
        // No displayed listener is set for the banner, so each load is logged as a show.
        AnalyticManager::LogAdShowStart("", AdsType::Banner, AdManager::CurrentAdSource,
                                        info.networkName);
        engine::Log::Info("[Ads] banner loaded");
    };
    listener.loadFailed = [](const std::string& error) {
        engine::Log::Warning("[Ads] banner load failed: " + error);
    };
    listener.revenuePaid = [self](const services::AdInfo& info) {
        if (self) self->ForwardRevenue(info, AdsType::Banner);
    };
    sdk->SetListener(services::AdFormat::Banner, this, std::move(listener));
    sdk->CreateBanner(unit, options);
    // Set before the manager is asked to show the banner, so GetBannerHeight already asks the SDK
    // for the size by the time others react.
    _bannerInited = true;
    engine::Log::Info("[Ads] banner created");
    if (AdManager* ads = Ads()) ads->ShowBanner();
}

void PrimaryMediationController::ShowBanner() {
    if (services::IAdMediation* sdk = Sdk()) sdk->ShowBanner(UnitId(&LMGameSetting::bannerId));
    if (AdManager* ads = Ads()) ads->onShowBanner.Invoke();
}

void PrimaryMediationController::HideBanner() {
    services::IAdMediation* sdk = Sdk();
    if (sdk && _bannerInited) sdk->HideBanner(UnitId(&LMGameSetting::bannerId));
    // Raised even when no banner was created, so the adapters still take their hidden step.
    if (AdManager* ads = Ads()) ads->onHideBanner.Invoke();
}

float PrimaryMediationController::GetBannerHeight() const {
    services::IAdMediation* sdk = Sdk();
    if (!sdk || !_bannerInited) return 0;
    // The SDK answers in density-independent units and the interface promises pixels: 50 units at
    // a density of 3 are 150 pixels.
    return sdk->ScreenDensity() * sdk->BannerHeightUnits(UnitId(&LMGameSetting::bannerId));
}

// --- app-open -------------------------------------------------------------------------------

void PrimaryMediationController::SetUpAppOpen() {
    services::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    engine::Ref<PrimaryMediationController> self(this);
    services::AdListener listener;
    listener.loaded = [self](const services::AdInfo& info) {
        if (!self) return;
        // Kept for the log entry in ShowAppOpenIfReady, which needs the network's name.
        self->_currentAoaAdInfo = info;
        AdManager* ads = Ads();
        // A load leads to a show by itself only until the first app-open ad has been displayed;
        // later loads wait for a resume.
        if (ads && !ads->showedFirstOpenAd) self->StartRoutine(self->ShowFirstOpenAd());
    };
    // Marked on display and not on request, so a show that never reaches the screen leaves the
    // first ad still due.
    listener.displayed = [](const services::AdInfo&) {
        if (AdManager* ads = Ads()) ads->showedFirstOpenAd = true;
    };
    // Fetches the next ad as soon as this one closes, ready for a later resume.
    listener.hidden = [](const services::AdInfo&) {
        if (services::IAdMediation* again = Sdk())
            again->Load(services::AdFormat::AppOpen, UnitId(&LMGameSetting::aoaId));
    };
    listener.revenuePaid = [self](const services::AdInfo& info) {
        if (self) self->ForwardRevenue(info, AdsType::AppOpen);
    };
    sdk->SetListener(services::AdFormat::AppOpen, this, std::move(listener));
    sdk->Load(services::AdFormat::AppOpen, UnitId(&LMGameSetting::aoaId));
}

engine::Routine PrimaryMediationController::ShowFirstOpenAd() {
    // Remote configuration may switch app-open ads, or every ad, off: the first ad waits for
    // its answer (a few seconds at most), so a switch that comes just after the load still holds.
    float waited = 0;
    while (RemoteConfigManager::HasInstance() && !RemoteConfigManager::Instance()->isReady &&
           waited < kRemoteConfigWait) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    AdManager* ads = Ads();
    // Tested again after the wait, because a resume may have displayed an app-open ad in the
    // meantime.
    if (!ads || ads->showedFirstOpenAd) co_return;
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    bool wanted = ads->shouldShowOpenAds;
    // In the first session both switches must be on; from the second on, shouldShowOpenAds decides
    // alone.
    if (gm && gm->data.user.sessionPlayed == 1)
        wanted = wanted && ads->shouldShowOpenAdsFirstSession;
    if (wanted) ShowAppOpenIfReady();
}

void PrimaryMediationController::ShowAppOpenIfReady() {
    AdManager* ads = Ads();
    // An app-open ad must not open over another full-screen ad, which could itself have caused the
    // pause and resume.
    if (!GameManager::EnableAds() || (ads && ads->IsWatchingFullscreenAds())) return;
    services::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    const std::string unit = UnitId(&LMGameSetting::aoaId);
    if (sdk->IsReady(unit)) {
        sdk->Show(unit, "");
        AnalyticManager::LogAdShowStart("", AdsType::AppOpen, AdManager::CurrentAdSource,
                                        _currentAoaAdInfo.networkName);
    } else {
        // Nothing is shown this time; the request prepares an ad for a later call.
        sdk->Load(services::AdFormat::AppOpen, unit);
    }
}

void PrimaryMediationController::OnApplicationPause(bool paused) {
    AdManager* ads = Ads();
    // Acts on the return to the game, not on leaving it, and not before the SDK has started.
    if (!paused && _isInited && ads && ads->shouldShowResumeAds) ShowAppOpenIfReady();
}

// --- revenue --------------------------------------------------------------------------------

void PrimaryMediationController::ForwardRevenue(const services::AdInfo& info, AdsType type) {
    ImpressionData data;
    data.AdFormat = FormatName(type);
    data.AdUnitIdentifier = info.adUnitId;
    data.NetworkName = info.networkName;
    data.Placement = info.placement;
    data.Revenue = info.revenue;
    // The country comes from the SDK and not from the impression; without an SDK the field keeps
    // its default.
    if (services::IAdMediation* sdk = Sdk()) data.CountryCode = sdk->countryCode();
    AnalyticsRevenueAds::SendEvent(data, type);
    engine::Log::Info("[Ads] " + std::string(engine::NameOf(type)) + " Revenue Paid");
}

LUMORA_REGISTER_COMPONENT(PrimaryMediationController);

}  // namespace game
