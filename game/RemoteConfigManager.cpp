/*
 * Overrides the game's built-in settings with values from the remote configuration service.
 * StartAsync registers the current values as defaults, and the callbacks then lead through Fetch,
 * OnFetched and OnActivated to ApplyAll, which writes each setting in place through Apply. A value
 * that is missing or cannot be read leaves its setting as it was. Alongside, _entries keeps for
 * each key the value in use, where it came from and why a remote value was refused.
 */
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

// The one text form for defaults, entries and log lines. Being JSON, it writes strings with quotes
// and lists with brackets, the form ReadJson can parse back.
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

// Each Read leaves its target alone and returns either a value or nothing with error filled in, so
// Apply can decide before anything changes.
template <>
std::optional<bool> Read<bool>(const services::RemoteValue& value, std::string& error) {
    std::optional<bool> read = value.Bool();
    if (!read) error = "'" + value.text + "' is not a boolean";
    return read;
}

template <>
std::optional<float> Read<float>(const services::RemoteValue& value, std::string& error) {
    std::optional<double> read = value.Double();
    // The range is tested before narrowing: 1e39 is a valid double but exceeds the largest float,
    // about 3.4e38, so it is refused rather than converted.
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
    // A value such as 3000000000 fits a long long but not a 32-bit int, whose maximum is
    // 2147483647; it is refused instead of being cut down to another number.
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
    // Two different failures are told apart: text that is not JSON reports the parser's message,
    // and valid JSON of the wrong shape reports what was expected and what came.
    std::string parseError;
    std::optional<engine::Json> json = engine::ParseJson(value.text, &parseError);
    if (!json) {
        error = parseError;
        return std::nullopt;
    }
    // Filled separately from the setting, so a conversion that fails halfway cannot leave the
    // setting partly changed.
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
    // Decided at compile time from the type. For booleans and numbers an empty text is left to
    // Read; for lists and maps it is caught before the JSON parser sees it.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float>) {
        return false;
    } else {
        return value.text.empty();
    }
}

constexpr const char* kNullValue = "null or unsupported value";

}  // namespace

// Ends in one of three ways: no usable value, a value that cannot be read, or a value applied.
// Only the last writes to target, and each of them updates the key's entry. Without the service
// nothing happens at all.
template <class T>
void RemoteConfigManager::Apply(T& target, const std::string& key) {
    services::IRemoteConfig* service = Service();
    if (!service) return;
    const services::RemoteValue value = service->GetValue(key);
    // A key the service knows nothing of (its default never registered, nothing fetched) has
    // no value: read as a boolean or a number it would turn the setting off or to zero.
    const bool unknown = value.source == services::RemoteValueSource::Static;
    const bool remote = value.source == services::RemoteValueSource::Remote;
    if (unknown || IsNull<T>(value)) {
        engine::Log::Warning("[RemoteConfig] " + key + " has " + kNullValue);
        // The entry shows the setting that stays in use. An empty list text sent by the server is
        // recorded as Refused with the reason, while the same text from a default is recorded as
        // Default with none.
        Record(key, Text(target), remote ? Entry::Origin::Refused : Entry::Origin::Default,
               remote ? kNullValue : "");
        return;
    }
    std::string error;
    std::optional<T> read = Read<T>(value, error);
    if (!read) {
        engine::Log::Error("[RemoteConfig] Error applying value for key " + key + ": " + error);
        // Refused even if the unreadable text was a registered default, because the origin here
        // follows the failed read and not the source.
        Record(key, Text(target), Entry::Origin::Refused, error);
        return;
    }
    target = std::move(*read);
    // Taken from the target after the assignment, so the log and the entry show the converted
    // value the game will use, not the text received.
    const std::string text = Text(target);
    engine::Log::Info("[RemoteConfig] " + key + " = " + text);
    Record(key, text, remote ? Entry::Origin::Fetched : Entry::Origin::Default);
}

// These overloads are the typed entry points to Apply. A further setting type needs an overload
// here and a matching Read specialisation; one that is not a list or map must also be added to
// IsNull.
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

const char* RemoteConfigManager::OriginName(Entry::Origin origin) {
    switch (origin) {
        case Entry::Origin::Default:
            return "default";
        case Entry::Origin::Fetched:
            return "fetched";
        case Entry::Origin::Refused:
            return "refused";
    }
    return "?";
}

// Builds the defaults from the live members, so it must run before any remote value is applied for
// them to be the built-in ones. The order of this list is also the order of Entries(). Settings of
// objects that do not exist yet fall back to an empty text or to true.
RemoteConfigManager::Defaults RemoteConfigManager::CurrentDefaults() const {
    const AdManager* ads = AdManager::HasInstance() ? AdManager::Instance() : nullptr;
    const AudioAdController* audio =
        AudioAdController::HasInstance() ? AudioAdController::Instance() : nullptr;
    const auto* refresh = engine::Object::FindObjectOfType<BannerAutoRefreshController>(true);
    // The ad manager's settings have no value without it.
    auto ad = [ads](auto member) { return ads ? Text(ads->*member) : std::string(); };
    // GDPR and TryGetAOATime steer the second ad network, which never starts: their defaults
    // are registered, and nothing applies them.
    return {
        {RemoteConfigParam::MinValueRevenue, Text(minValueRevenue)},
        {RemoteConfigParam::ConfigMaxDaySendRevenue, Text(configMaxDaySendRevenue)},
        {RemoteConfigParam::AdsEnabled, Text(shouldShowAds)},
        {RemoteConfigParam::Gdpr, Text(true)},
        {RemoteConfigParam::AppOpenAds, ad(&AdManager::shouldShowOpenAds)},
        {RemoteConfigParam::FirstSessionAppOpenAds, ad(&AdManager::shouldShowOpenAdsFirstSession)},
        {RemoteConfigParam::AppResumeAds, ad(&AdManager::shouldShowResumeAds)},
        {RemoteConfigParam::TryGetAOATime, Text(-1)},
        {RemoteConfigParam::InterAdsCooldown, ad(&AdManager::interCooldown)},
        {RemoteConfigParam::StopStartBannerAutoRefresh,
         Text(refresh ? refresh->canStopAutoRefresh : true)},
        {RemoteConfigParam::DisableAdPlacements, ad(&AdManager::disableAdPlacements)},
        {RemoteConfigParam::InterAdsCooldownOverride, ad(&AdManager::interCooldownOverrideMap)},
        {RemoteConfigParam::ShowChooseRole, Text(showChooseRole)},
        {RemoteConfigParam::EnableAudioAds, Text(audio ? audio->enableAds : true)},
    };
}

const std::vector<RemoteConfigManager::Entry>& RemoteConfigManager::Entries() const {
    // Before StartAsync the list is rebuilt on every call, so it follows the current settings, and
    // a reference to an element from an earlier call is no longer valid. Afterwards it is left
    // alone, because it then holds the outcomes stored by Record.
    if (!_registered) {
        _entries.clear();
        for (auto& [key, value] : CurrentDefaults())
            _entries.push_back({key, value, Entry::Origin::Default, {}});
    }
    return _entries;
}

// Only updates a key that is already listed; an unknown key is ignored. StartAsync therefore has
// to fill the list before any value is applied. The refusal reason is overwritten each time, so a
// later success clears an earlier one.
void RemoteConfigManager::Record(const std::string& key, std::string value, Entry::Origin origin,
                                 std::string refused) {
    for (Entry& entry : _entries) {
        if (entry.key != key) continue;
        entry.value = std::move(value);
        entry.origin = origin;
        entry.refused = std::move(refused);
        return;
    }
}

void RemoteConfigManager::StartAsync() {
    services::IRemoteConfig* service = Service();
    // The ad manager is required because many of the defaults are read from it. If it or the
    // service is missing, nothing is registered and no fetch begins.
    if (!service || !AdManager::Instance()) return;
    // Called for its effect alone, since the result is not used: CurrentDefaults reads the audio
    // controller only when HasInstance() is true.
    AudioAdController::Instance();
    // Each default is the current value of its target.
    Defaults defaults = CurrentDefaults();
    // The entries are copied from the defaults first, because the list is moved into the service
    // below and is not usable after that.
    _entries.clear();
    for (const auto& [key, value] : defaults)
        _entries.push_back({key, value, Entry::Origin::Default, {}});
    _registered = true;
    // The result is not looked at, so the fetch follows even when registering the defaults failed.
    // Starting it from the callback keeps the two steps in order.
    service->SetDefaults(this, std::move(defaults),
                         [this](const services::ServiceResult&) { Fetch(); });
}

// The callback ignores its result too; OnFetched reads the outcome from the service's own status.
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
    // Fetched values are put to use by activation, so applying them has to wait for this callback.
    // Its bool is ignored, and only result.ok decides.
    service->Activate(this,
                      [this](const services::ServiceResult& result, bool) { OnActivated(result); });
}

void RemoteConfigManager::OnActivated(const services::ServiceResult& result) {
    if (!result.ok) {
        engine::Log::Warning("[RemoteConfig] Fetch encountered an error.");
    } else {
        engine::Log::Info("[RemoteConfig] Fetch completed successfully!");
        // Applied before isReady is set, so code that waits for the flag finds the settings
        // already updated.
        ApplyAll();
        isReady = true;
    }
    services::IRemoteConfig* service = Service();
    if (!service) return;
    // From here on the steps only log the fetch status; no setting changes any more.
    switch (service->info().lastFetchStatus) {
        case services::FetchStatus::Pending:
            engine::Log::Info("[RemoteConfig] Latest Fetch call still pending.");
            break;
        case services::FetchStatus::Failure:
            engine::Log::Warning("[RemoteConfig] Fetch failed for unknown reason");
            break;
        case services::FetchStatus::Success:
            // This second activation serves the log line alone. Its callback captures nothing and
            // looks the service up again, as it may be gone by the time the answer comes.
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
    // Without an ad manager nothing is applied, not even the settings that belong to this class.
    if (!ads) return;
    // GDPR and TryGetAOATime are left out: their second network never starts.
    ApplyValue(ads->shouldShowOpenAds, RemoteConfigParam::AppOpenAds);
    ApplyValue(ads->shouldShowOpenAdsFirstSession, RemoteConfigParam::FirstSessionAppOpenAds);
    ApplyValue(ads->shouldShowResumeAds, RemoteConfigParam::AppResumeAds);
    ApplyValue(configMaxDaySendRevenue, RemoteConfigParam::ConfigMaxDaySendRevenue);
    ApplyValue(minValueRevenue, RemoteConfigParam::MinValueRevenue);
    // Has to be applied before the banner check below, which would otherwise act on the old value.
    ApplyValue(shouldShowAds, RemoteConfigParam::AdsEnabled);
    // With ads switched off the banner leaves the screen.
    if (!shouldShowAds) ads->HideBanner();
    ApplyValue(ads->interCooldown, RemoteConfigParam::InterAdsCooldown);
    // Each controller found gets the same value, and all of them update the one entry for the key.
    // If there is none, the loop does nothing and the entry keeps its default.
    for (BannerAutoRefreshController* refresh :
         engine::Object::FindObjectsOfType<BannerAutoRefreshController>(true))
        ApplyValue(refresh->canStopAutoRefresh, RemoteConfigParam::StopStartBannerAutoRefresh);
    // For both placement settings the received collection replaces the old one, so a placement
    // missing from the remote text loses its earlier setting.
    ApplyValue(ads->disableAdPlacements, RemoteConfigParam::DisableAdPlacements);
    ApplyValue(ads->interCooldownOverrideMap, RemoteConfigParam::InterAdsCooldownOverride);
    ApplyValue(showChooseRole, RemoteConfigParam::ShowChooseRole);
    // The audio controller is optional here: without it this one key is skipped and its entry
    // stays as registered.
    if (AudioAdController* audio = AudioAdController::Instance())
        ApplyValue(audio->enableAds, RemoteConfigParam::EnableAudioAds);
}

LUMORA_REGISTER_COMPONENT(RemoteConfigManager);

}  // namespace game
