#include "game/RemoteConfigManager.h"

#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/AudioAdController.h"
#include "game/ads/BannerAutoRefreshController.h"
#include "game/utilities/RemoteConfigParam.h"
#include "services/core/ServiceHub.h"
#include "services/remote_config/RemoteConfig.h"

namespace game {

namespace {

using Defaults = std::vector<std::pair<std::string, std::string>>;

template <class T>
std::string Text(const T& value) {
    return engine::DumpCompact(engine::ToJson(value));
}

services::IRemoteConfig* Service() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    return hub ? &hub->remoteConfig() : nullptr;
}

// What a remote value reads as, or why it cannot be read (a boolean that is not one...).
template <class T>
std::optional<T> Read(const services::RemoteValue& value, std::string& error);

template <>
std::optional<bool> Read<bool>(const services::RemoteValue& value, std::string& error) {
    std::optional<bool> read = value.Bool();
    if (!read) error = "'" + value.text + "' is not a boolean";
    return read;
}

template <>
std::optional<float> Read<float>(const services::RemoteValue& value, std::string& error) {
    std::optional<double> read = value.Double();
    if (!read || *read > std::numeric_limits<float>::max() ||
        *read < -std::numeric_limits<float>::max()) {
        error = "'" + value.text + "' is not a number";
        return std::nullopt;
    }
    return static_cast<float>(*read);
}

template <>
std::optional<int> Read<int>(const services::RemoteValue& value, std::string& error) {
    std::optional<long long> read = value.Long();
    if (!read || *read > std::numeric_limits<int>::max() ||
        *read < std::numeric_limits<int>::min()) {
        error = "'" + value.text + "' is not a whole number";
        return std::nullopt;
    }
    return static_cast<int>(*read);
}

// Lists and maps come as JSON text and replace the target whole.
template <class T>
std::optional<T> ReadJson(const services::RemoteValue& value, std::string& error,
                          const char* expected) {
    std::string parseError;
    std::optional<engine::Json> json = engine::ParseJson(value.text, &parseError);
    if (!json) {
        error = parseError;
        return std::nullopt;
    }
    T read;
    if (!engine::FromJson(*json, read)) {
        error = std::string("expected ") + expected + ", got " + Text(*json);
        return std::nullopt;
    }
    return read;
}

template <>
std::optional<std::vector<std::string>> Read<std::vector<std::string>>(
    const services::RemoteValue& value, std::string& error) {
    return ReadJson<std::vector<std::string>>(value, error, "a list of placement names");
}

template <>
std::optional<SerializedDictionary<std::string, float>>
Read<SerializedDictionary<std::string, float>>(const services::RemoteValue& value,
                                               std::string& error) {
    return ReadJson<SerializedDictionary<std::string, float>>(
        value, error, "an object of placement names and seconds");
}

// An absent JSON text is no value at all; the other kinds always read something.
template <class T>
bool IsNull(const services::RemoteValue& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float>) {
        return false;
    } else {
        return value.text.empty();
    }
}

template <class T>
void Apply(T& target, const std::string& key) {
    services::IRemoteConfig* service = Service();
    if (!service) return;
    const services::RemoteValue value = service->GetValue(key);
    if (IsNull<T>(value)) {
        engine::Log::Warning("[RemoteConfig] " + key + " has null or unsupported value");
        return;
    }
    std::string error;
    std::optional<T> read = Read<T>(value, error);
    if (!read) {
        engine::Log::Error("[RemoteConfig] Error applying value for key " + key + ": " + error);
        return;
    }
    target = std::move(*read);
    engine::Log::Info("[RemoteConfig] " + key + " = " + Text(target));
}

}  // namespace

void RemoteConfigManager::ApplyValue(bool& target, const std::string& key) {
    Apply(target, key);
}
void RemoteConfigManager::ApplyValue(int& target, const std::string& key) {
    Apply(target, key);
}
void RemoteConfigManager::ApplyValue(float& target, const std::string& key) {
    Apply(target, key);
}
void RemoteConfigManager::ApplyValue(std::vector<std::string>& target, const std::string& key) {
    Apply(target, key);
}
void RemoteConfigManager::ApplyValue(SerializedDictionary<std::string, float>& target,
                                     const std::string& key) {
    Apply(target, key);
}

void RemoteConfigManager::StartAsync() {
    services::IRemoteConfig* service = Service();
    AdManager* ads = AdManager::Instance();
    if (!service || !ads) return;
    AudioAdController* audio = AudioAdController::Instance();
    const auto* refresh = engine::Object::FindObjectOfType<BannerAutoRefreshController>(true);
    // Each default is the current value of its target. GDPR and TryGetAOATime steer the second
    // ad network, which never starts: their defaults are registered, and nothing applies them.
    const Defaults defaults{
        {RemoteConfigParam::MinValueRevenue, Text(minValueRevenue)},
        {RemoteConfigParam::ConfigMaxDaySendRevenue, Text(configMaxDaySendRevenue)},
        {RemoteConfigParam::AdsEnabled, Text(shouldShowAds)},
        {RemoteConfigParam::Gdpr, Text(true)},
        {RemoteConfigParam::AppOpenAds, Text(ads->shouldShowOpenAds)},
        {RemoteConfigParam::FirstSessionAppOpenAds, Text(ads->shouldShowOpenAdsFirstSession)},
        {RemoteConfigParam::AppResumeAds, Text(ads->shouldShowResumeAds)},
        {RemoteConfigParam::TryGetAOATime, Text(-1)},
        {RemoteConfigParam::InterAdsCooldown, Text(ads->interCooldown)},
        {RemoteConfigParam::StopStartBannerAutoRefresh,
         Text(refresh ? refresh->canStopAutoRefresh : true)},
        {RemoteConfigParam::DisableAdPlacements, Text(ads->disableAdPlacements)},
        {RemoteConfigParam::InterAdsCooldownOverride, Text(ads->interCooldownOverrideMap)},
        {RemoteConfigParam::ShowChooseRole, Text(showChooseRole)},
        {RemoteConfigParam::EnableAudioAds, Text(audio ? audio->enableAds : true)},
    };
    service->SetDefaults(this, defaults, [this](const services::ServiceResult&) { Fetch(); });
}

void RemoteConfigManager::Fetch() {
    services::IRemoteConfig* service = Service();
    if (!service) return;
    // A cache expiration of zero: always ask the server.
    service->Fetch(this, 0, [this](const services::ServiceResult&) { OnFetched(); });
}

void RemoteConfigManager::OnFetched() {
    services::IRemoteConfig* service = Service();
    // A failed fetch leaves the built-in defaults for the whole run.
    if (!service || service->info().lastFetchStatus != services::FetchStatus::Success) return;
    service->Activate(this,
                      [this](const services::ServiceResult& result, bool) { OnActivated(result); });
}

void RemoteConfigManager::OnActivated(const services::ServiceResult& result) {
    if (!result.ok) {
        engine::Log::Warning("[RemoteConfig] Fetch encountered an error.");
    } else {
        engine::Log::Info("[RemoteConfig] Fetch completed successfully!");
        ApplyAll();
        isReady = true;
    }
    services::IRemoteConfig* service = Service();
    if (!service) return;
    switch (service->info().lastFetchStatus) {
        case services::FetchStatus::Pending:
            engine::Log::Info("[RemoteConfig] Latest Fetch call still pending.");
            break;
        case services::FetchStatus::Failure:
            engine::Log::Warning("[RemoteConfig] Fetch failed for unknown reason");
            break;
        case services::FetchStatus::Success:
            service->Activate(this, [](const services::ServiceResult&, bool) {
                services::IRemoteConfig* again = Service();
                if (!again) return;
                engine::Log::Info("[RemoteConfig] Remote data loaded and ready (last fetch time " +
                                  again->info().fetchTime.ToIsoString() + ").");
            });
            break;
        case services::FetchStatus::NoFetchYet:
            break;
    }
}

void RemoteConfigManager::ApplyAll() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ApplyValue(ads->shouldShowOpenAds, RemoteConfigParam::AppOpenAds);
    ApplyValue(ads->shouldShowOpenAdsFirstSession, RemoteConfigParam::FirstSessionAppOpenAds);
    ApplyValue(ads->shouldShowResumeAds, RemoteConfigParam::AppResumeAds);
    ApplyValue(configMaxDaySendRevenue, RemoteConfigParam::ConfigMaxDaySendRevenue);
    ApplyValue(minValueRevenue, RemoteConfigParam::MinValueRevenue);
    ApplyValue(shouldShowAds, RemoteConfigParam::AdsEnabled);
    // With ads switched off the banner leaves the screen.
    if (!shouldShowAds) ads->HideBanner();
    ApplyValue(ads->interCooldown, RemoteConfigParam::InterAdsCooldown);
    ApplyValue(ads->disableAdPlacements, RemoteConfigParam::DisableAdPlacements);
    ApplyValue(ads->interCooldownOverrideMap, RemoteConfigParam::InterAdsCooldownOverride);
    ApplyValue(showChooseRole, RemoteConfigParam::ShowChooseRole);
    if (AudioAdController* audio = AudioAdController::Instance())
        ApplyValue(audio->enableAds, RemoteConfigParam::EnableAudioAds);
    for (BannerAutoRefreshController* refresh :
         engine::Object::FindObjectsOfType<BannerAutoRefreshController>(true))
        ApplyValue(refresh->canStopAutoRefresh, RemoteConfigParam::StopStartBannerAutoRefresh);
}

LUMORA_REGISTER_COMPONENT(RemoteConfigManager);

}  // namespace game
