#include "game/ads/AudioAdController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "services/ads/AudioAds.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

services::IAudioAds* Sdk() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    return hub ? &hub->audioAds() : nullptr;
}

// The app key is a setting of the services, never a constant here.
std::string AppKey(const services::ServiceHub& hub) {
    return hub.settings().audioAds.appKey;
}

}  // namespace

bool AudioAdController::CanShowAd() const {
    return GameManager::EnableAds() && enableAds;
}

bool AudioAdController::IsInitialized() const {
    services::IAudioAds* sdk = Sdk();
    return sdk && sdk->initialized();
}

void AudioAdController::Init() {
    if (!CanShowAd() || _initialising || IsInitialized()) return;
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return;
    services::IAudioAds& sdk = hub->audioAds();
    _initialising = true;
    sdk.SetDebugLogging(true);
    engine::Ref<AudioAdController> self(this);
    sdk.Initialize(this, AppKey(*hub),
                   [self](const services::ServiceResult& result, int errorCode) {
                       if (!self) return;
                       self->_initialising = false;
                       if (!result.ok) {
                           engine::Log::Error("SDK Initialization failed: " + result.error +
                                              " (Error Code: " + std::to_string(errorCode) + ")");
                           return;
                       }
                       self->OnInitialised();
                   });
    engine::Log::Info("[AudioAds] initialising the SDK");
}

void AudioAdController::OnInitialised() {
    engine::Log::Info("[AudioAds] SDK initialised");
    CreateAdUnit(placementId);
    engine::Log::Info("Ad units created");
    SubscribePlacement(placementId);
    DelayShowAd();
}

void AudioAdController::CreateAdUnit(const std::string& id) {
    if (services::IAudioAds* sdk = Sdk()) sdk->CreateAdUnit(id, services::AudioAdKind::AudioIcon);
}

void AudioAdController::SubscribePlacement(const std::string& id) {
    services::IAudioAds* sdk = Sdk();
    if (!sdk) return;
    if (!sdk->HasPlacement(id)) {
        engine::Log::Warning("[AudioAds] the SDK does not know the placement " + id);
        return;
    }
    engine::Log::Info("[AudioAds] subscribing the placement " + id);
    engine::Ref<AudioAdController> self(this);
    services::AudioAdListener listener;
    listener.shown = [self](const std::string& placement) {
        engine::Log::Info("[AudioAds] Ad " + placement + " shown");
        if (self) self->DelayShowAd();
    };
    listener.showFailed = [self](const std::string& placement, const std::string& error) {
        engine::Log::Warning("[AudioAds] Ad " + placement + " failed to show: " + error);
        if (self) self->DelayShowAd();
    };
    listener.availabilityChanged = [](const std::string& placement, bool available) {
        engine::Log::Info("[AudioAds] Ad " + placement +
                          (available ? " is available" : " is no longer available"));
    };
    listener.closed = [](const std::string& placement) {
        engine::Log::Info("[AudioAds] Ad " + placement + " closed");
    };
    listener.impression = [](const std::string& impressionLine) {
        engine::Log::Info("[AudioAds] impression " + impressionLine);
    };
    sdk->Subscribe(id, this, std::move(listener));
}

void AudioAdController::PlayIconAd() {
    ShowAd(placementId);
}

void AudioAdController::RemoveIconAd() {
    if (services::IAudioAds* sdk = Sdk()) sdk->RemoveAd(placementId);
    engine::Log::Info("Ad " + placementId + " removed.");
}

void AudioAdController::DelayShowAd() {
    if (!CanShowAd()) return;
    // One offer waits at a time: a new wait replaces the one pending.
    StopRoutine(_pendingShow);
    _pendingShow = StartRoutine(ShowLater());
}

engine::Routine AudioAdController::ShowLater() {
    co_await engine::WaitForSecondsRealtime{ShowDelay};
    // This wait is over: the next offer must not stop the routine that asks for it.
    _pendingShow = {};
    ShowAd(placementId);
}

void AudioAdController::ShowAd(const std::string& adID) {
    if (!CanShowAd()) return;
    services::IAudioAds* sdk = Sdk();
    if (!sdk) return;
    if (sdk->IsAdAvailable(adID)) {
        sdk->ShowAd(adID, canvas.get(), rect.get());
        return;
    }
    DelayShowAd();
    engine::Log::Warning("Ad " + adID + " is not available.");
}

void AudioAdController::OnApplicationPause(bool paused) {
    if (services::IAudioAds* sdk = Sdk()) sdk->SetPaused(paused);
}

void AudioAdController::Reflect(engine::Fields& f) {
    f("placementId", placementId)("canvas", canvas)("rect", rect)("enableAds", enableAds);
}

LUMORA_REGISTER_COMPONENT(AudioAdController);

}  // namespace game
