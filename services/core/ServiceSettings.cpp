/*
 * Reads the services' settings from JSON and refuses them as a whole when anything in them is
 * wrong. Load fetches the text and hands it to Parse, which fills the structs through their
 * Reflect methods and then runs the range checks, both adding to one list of problems. An empty
 * list means the settings count; otherwise the caller gets the defaults and Load logs the problems
 * joined in one line. Later, Of picks a service's common part by name and For lays the overrides
 * of a single call over it.
 */
#include "services/core/ServiceSettings.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"

namespace services {

namespace {

// Both ends are allowed: 0 answers as soon as the queue permits. The cast to int keeps the six
// decimals of std::to_string out of the message.
void CheckLatency(const std::string& path, double latency, std::vector<std::string>& problems) {
    if (!std::isfinite(latency) || latency < 0 || latency > CommonSettings::kMaxLatency) {
        problems.push_back(path + ": the latency must be a number of seconds from 0 to " +
                           std::to_string(int(CommonSettings::kMaxLatency)));
    }
}

// Checks the service's own latency and those its calls override. The path names the member as it
// is nested in the file, such as "ads.calls.Load.latency".
void CheckCommon(const std::string& service, const CommonSettings& common,
                 std::vector<std::string>& problems) {
    CheckLatency(service + ".latency", common.latency, problems);
    for (const auto& [call, settings] : common.calls) {
        // A call without a latency of its own uses the common one, which is checked already.
        if (settings.latency)
            CheckLatency(service + ".calls." + call + ".latency", *settings.latency, problems);
    }
}

// A number that must lie in [min, max] (above min when `minOpen`).
void CheckRange(const std::string& path, double value, double min, double max, bool minOpen,
                const char* what, std::vector<std::string>& problems) {
    // Written as negations so that NaN, which fails every comparison, counts as below. With
    // minOpen a value equal to min is refused: 0 is a valid fill rate but not a valid ad length.
    const bool below = minOpen ? !(value > min) : !(value >= min);
    if (std::isfinite(value) && !below && value <= max) return;
    // A stream prints the bounds briefly, 0.5 rather than the 0.500000 of std::to_string.
    std::ostringstream text;
    text << path << ": " << what << " must be a number " << (minOpen ? "above " : "from ") << min
         << " to " << max;
    problems.push_back(text.str());
}

void CheckFillRate(const std::string& path, double rate, std::vector<std::string>& problems) {
    CheckRange(path, rate, 0, 1, false, "the fill rate", problems);
}

void CheckAdSeconds(const std::string& path, double seconds, std::vector<std::string>& problems) {
    CheckRange(path, seconds, 0, AdSettings::kMaxAdSeconds, true, "an ad's length in seconds",
               problems);
}

void CheckRevenue(const std::string& path, double dollars, std::vector<std::string>& problems) {
    // There is no upper bound, but infinity is refused along with NaN and negative amounts.
    if (!std::isfinite(dollars) || dollars < 0)
        problems.push_back(path + ": the revenue must be a number of US dollars, 0 or more");
}

void CheckCountry(const std::string& path, const std::string& code,
                  std::vector<std::string>& problems) {
    // The size is tested first, so the two indexes exist. The casts matter because std::isupper is
    // undefined for negative values other than EOF. "US" passes; "us", "Us" and "USA" do not. This
    // tests the form alone, not whether such a country exists.
    const bool good = code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                      std::isupper(static_cast<unsigned char>(code[1]));
    if (!good) problems.push_back(path + ": the country code must be two capital letters (\"US\")");
}

void CheckAds(const AdSettings& ads, std::vector<std::string>& problems) {
    CheckFillRate("ads.fillRate", ads.fillRate, problems);
    CheckAdSeconds("ads.adSeconds.interstitial", ads.adSeconds.interstitial, problems);
    CheckAdSeconds("ads.adSeconds.rewarded", ads.adSeconds.rewarded, problems);
    CheckAdSeconds("ads.adSeconds.appOpen", ads.adSeconds.appOpen, problems);
    CheckRevenue("ads.revenue.interstitial", ads.revenue.interstitial, problems);
    CheckRevenue("ads.revenue.rewarded", ads.revenue.rewarded, problems);
    CheckRevenue("ads.revenue.banner", ads.revenue.banner, problems);
    CheckRevenue("ads.revenue.appOpen", ads.revenue.appOpen, problems);
    CheckRange("ads.bannerRefreshSeconds", ads.bannerRefreshSeconds, AdSettings::kMinBannerRefresh,
               AdSettings::kMaxBannerRefresh, false, "the banner refresh period in seconds",
               problems);
    CheckRange("ads.bannerHeight", ads.bannerHeight, 0, AdSettings::kMaxBannerHeight, true,
               "the banner height in units", problems);
    CheckRange("ads.screenDensity", ads.screenDensity, 0, AdSettings::kMaxScreenDensity, true,
               "the screen density in pixels per unit", problems);
    CheckCountry("ads.countryCode", ads.countryCode, problems);
    if (ads.networkName.empty()) problems.push_back("ads.networkName: the name must not be empty");
}

void CheckAudioAds(const AudioAdSettings& audio, std::vector<std::string>& problems) {
    CheckFillRate("audioAds.fillRate", audio.fillRate, problems);
    CheckAdSeconds("audioAds.adSeconds", audio.adSeconds, problems);
    CheckRevenue("audioAds.revenue", audio.revenue, problems);
    CheckCountry("audioAds.countryCode", audio.countryCode, problems);
}

}  // namespace

// The strings are the member names in the JSON file. Parse reads strictly, so a member missing
// from a Reflect list is reported as a problem when a file uses it.
void CallSettings::Reflect(engine::Fields& f) {
    f("latency", latency)("succeed", succeed)("error", error);
}

void CommonSettings::Reflect(engine::Fields& f) {
    f("latency", latency)("succeed", succeed)("error", error)("calls", calls);
}

CallBehaviour CommonSettings::For(std::string_view call) const {
    CallBehaviour behaviour{latency, succeed, error};
    // The name must match the key in the file exactly, including case; a call that is not listed
    // keeps the common behaviour.
    auto found = calls.find(std::string(call));
    if (found != calls.end()) {
        const CallSettings& over = found->second;
        if (over.latency) behaviour.latency = *over.latency;
        if (over.succeed) behaviour.succeed = *over.succeed;
        if (over.error) behaviour.error = *over.error;
    }
    return behaviour;
}

void AdSeconds::Reflect(engine::Fields& f) {
    f("interstitial", interstitial)("rewarded", rewarded)("appOpen", appOpen);
}

void AdRevenue::Reflect(engine::Fields& f) {
    f("interstitial", interstitial)("rewarded", rewarded)("banner", banner)("appOpen", appOpen);
}

void AdSettings::Reflect(engine::Fields& f) {
    // The common members are read from the same JSON object as the service's own, so "latency"
    // stands beside "fillRate" and not in a nested object. The other services' settings do the
    // same.
    CommonSettings::Reflect(f);
    f("sdkKey", sdkKey)("fillRate", fillRate)("adSeconds", adSeconds)("revenue", revenue);
    f("bannerRefreshSeconds", bannerRefreshSeconds)("bannerHeight", bannerHeight);
    f("screenDensity", screenDensity)("countryCode", countryCode)("networkName", networkName);
}

void AudioAdSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("appKey", appKey)("fillRate", fillRate)("adSeconds", adSeconds)("revenue", revenue);
    f("countryCode", countryCode);
}

void AnalyticsSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("instanceId", instanceId);
}

void AttributionSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("devKey", devKey);
}

void ReviewSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("sheetSeconds", sheetSeconds);
}

void RemoteConfigSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("values", values);
}

void MessagingSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("token", token);
}

void NotificationSettings::Reflect(engine::Fields& f) {
    CommonSettings::Reflect(f);
    f("grantPermission", grantPermission);
}

// These names are also the ones Of compares with and the ones the checks in Parse put in front of
// their paths. A new service needs an entry in all three places.
void ServiceSettings::Reflect(engine::Fields& f) {
    f("ads", ads)("audioAds", audioAds)("analytics", analytics)("attribution", attribution);
    f("remoteConfig", remoteConfig)("messaging", messaging)("notifications", notifications);
    f("review", review);
}

// The pointer leads into this object, so it must not outlive it. Null means an unknown name, which
// ServiceHub::Behaviour answers with the defaults.
const CommonSettings* ServiceSettings::Of(std::string_view service) const {
    if (service == "ads") return &ads;
    if (service == "audioAds") return &audioAds;
    if (service == "analytics") return &analytics;
    if (service == "attribution") return &attribution;
    if (service == "remoteConfig") return &remoteConfig;
    if (service == "messaging") return &messaging;
    if (service == "notifications") return &notifications;
    if (service == "review") return &review;
    return nullptr;
}

// The list should come in empty: any entry already in it makes the result the defaults, even when
// the text itself is good.
ServiceSettings ServiceSettings::Parse(std::string_view text, std::vector<std::string>& problems) {
    std::string error;
    std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json) {
        // Without a JSON tree there is nothing to check, so this is the one early return.
        problems.push_back("not JSON: " + error);
        return {};
    }
    ServiceSettings settings;
    // Strict: a misspelt member is a mistake to point out, not something to skip silently.
    for (const engine::LoadError& problem :
         engine::Fields::Read(*json, settings, nullptr, /*strict=*/true)) {
        problems.push_back(problem.ToString());
    }
    // The checks run even after reading problems, so a single load reports as many mistakes as it
    // can find.
    CheckCommon("ads", settings.ads, problems);
    CheckAds(settings.ads, problems);
    CheckCommon("audioAds", settings.audioAds, problems);
    CheckAudioAds(settings.audioAds, problems);
    CheckCommon("analytics", settings.analytics, problems);
    CheckCommon("attribution", settings.attribution, problems);
    CheckCommon("remoteConfig", settings.remoteConfig, problems);
    CheckCommon("messaging", settings.messaging, problems);
    CheckCommon("notifications", settings.notifications, problems);
    CheckCommon("review", settings.review, problems);
    CheckRange("review.sheetSeconds", settings.review.sheetSeconds, 0,
               ReviewSettings::kMaxSheetSeconds, true, "the review sheet's time in seconds",
               problems);
    // One bad value discards the good ones too, so half-applied settings never reach the services.
    if (!problems.empty()) return {};
    return settings;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file, bool* read) {
    // Cleared up front so that the early returns below report failure without touching it again.
    if (read) *read = false;
    std::error_code ec;
    // A missing file is a normal case and returns without a log line. The error_code overload does
    // not throw, and a path that cannot be queried also counts as missing.
    if (!std::filesystem::exists(file, ec)) return {};
    // A folder of that name does exist but cannot hold settings, so unlike a missing file it is
    // logged.
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Error("[Services] " + file.string() +
                           " is not a file; the services use their default settings");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file gets past this test: inserting nothing marks the text stream as failed, not
    // the input, and Parse then judges the empty text.
    if (!in || in.bad()) {
        engine::Log::Error("[Services] " + file.string() +
                           " cannot be read; the services use their default settings");
        return {};
    }
    std::vector<std::string> problems;
    ServiceSettings settings = Parse(text.str(), problems);
    // The problem list decides, because the settings returned by a failed Parse look like ordinary
    // defaults.
    if (!problems.empty()) {
        std::string joined;
        for (const std::string& problem : problems)
            joined += (joined.empty() ? "" : "; ") + problem;
        engine::Log::Error("[Services] " + file.string() + " is not valid (" + joined +
                           "); the services use their default settings");
        return {};
    }
    // Set last, after the file was found, read and checked, so true means the returned values come
    // from it.
    if (read) *read = true;
    return settings;
}

}  // namespace services

namespace engine {

// The text is written as a JSON string even when it was read from a number or an object; Read
// turns that string back into the same text.
Json JsonCodec<services::RemoteValueText>::Write(const services::RemoteValueText& value) {
    return Json(value.text);
}

bool JsonCodec<services::RemoteValueText>::Read(const Json& json,
                                                services::RemoteValueText& value) {
    // Null has no text form here, so it is refused rather than stored as the word "null".
    if (json.is_null()) return false;
    // A string is taken without its quotes, and anything else becomes compact JSON. Both 5 and "5"
    // therefore end up as the text 5, and true as the text true.
    value.text = json.is_string() ? json.get<std::string>() : DumpCompact(json);
    return true;
}

}  // namespace engine
