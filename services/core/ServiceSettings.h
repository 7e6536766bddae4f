// How the local services answer: per service a latency in seconds of game time, success or
// failure with the failure's text, overrides per call, and the keys and ids a real service
// would be given. Read from services.json in the data folder (services/README.md lists every
// member and the shipped defaults):
//
//   { "ads": { "latency": 0.5, "sdkKey": "", "fillRate": 0.8,
//              "adSeconds": { "interstitial": 5, "rewarded": 15, "appOpen": 3 },
//              "calls": { "Initialize": { "succeed": false, "error": "offline" } } },
//     "audioAds": { "appKey": "", "fillRate": 0.5, "adSeconds": 10 },
//     "analytics": { "instanceId": "local-analytics-instance" },
//     "attribution": { "devKey": "" },
//     "remoteConfig": { "values": { "InterAdsCooldown": 60, "AdsEnabled": false } },
//     "messaging": { "token": "local-messaging-token" },
//     "notifications": { "grantPermission": true },
//     "review": { "sheetSeconds": 3 } }
//
// Every member is optional. A missing file gives the defaults; a file that cannot be read, is
// not JSON, names an unknown member, holds a value of the wrong kind or out of its range gives the
// defaults and one error line in the log naming the file and the problems.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {
class Fields;
}

namespace services {

// How one call answers, after the overrides.
struct CallBehaviour {
    double latency = 0;
    bool succeed = true;
    std::string error;
};

// Overrides for one call; what is not given comes from its service.
struct CallSettings {
    std::optional<double> latency;
    std::optional<bool> succeed;
    std::optional<std::string> error;

    void Reflect(engine::Fields& f);
};

struct CommonSettings {
    static constexpr double kMaxLatency = 3600;

    double latency = 0.5;
    bool succeed = true;
    std::string error = "the local service is set to fail";
    std::map<std::string, CallSettings> calls;

    void Reflect(engine::Fields& f);
    CallBehaviour For(std::string_view call) const;
};

// Seconds of game time a full-screen ad of each format runs before it ends by itself.
struct AdSeconds {
    double interstitial = 5;
    double rewarded = 15;
    double appOpen = 3;

    void Reflect(engine::Fields& f);
};

// What one impression of each format pays, in US dollars.
struct AdRevenue {
    double interstitial = 0.01;
    double rewarded = 0.02;
    double banner = 0.0005;
    double appOpen = 0.005;

    void Reflect(engine::Fields& f);
};

// The ad network of a desktop. `latency` is how long a load takes.
struct AdSettings : CommonSettings {
    static constexpr double kMaxAdSeconds = 3600;
    static constexpr double kMinBannerRefresh = 1;
    static constexpr double kMaxBannerRefresh = 3600;
    static constexpr double kMaxBannerHeight = 1000;
    static constexpr double kMaxScreenDensity = 10;

    std::string sdkKey;   // the mediation SDK's key
    double fillRate = 1;  // 0..1: the chance that a load fills
    AdSeconds adSeconds;
    AdRevenue revenue;
    double bannerRefreshSeconds = 30;  // game time between two banner loads while refreshing
    double bannerHeight = 50;          // the banner layout's height, density-independent units
    double screenDensity = 1;          // screen pixels per density-independent unit
    std::string countryCode = "US";    // two capital letters
    std::string networkName = "LocalHouseAds";

    void Reflect(engine::Fields& f);
};

// The audio-ad SDK of a desktop. `latency` is how long start-up and a fill take.
struct AudioAdSettings : CommonSettings {
    std::string appKey;  // the audio-ad SDK's app key
    double fillRate = 1;
    double adSeconds = 10;   // how long the icon ad plays
    double revenue = 0.002;  // US dollars an impression pays
    std::string countryCode = "US";

    void Reflect(engine::Fields& f);
};

struct AnalyticsSettings : CommonSettings {
    std::string instanceId = "local-analytics-instance";

    void Reflect(engine::Fields& f);
};

struct AttributionSettings : CommonSettings {
    std::string devKey;  // the attribution SDK's developer key

    void Reflect(engine::Fields& f);
};

struct ReviewSettings : CommonSettings {
    static constexpr double kMaxSheetSeconds = 3600;

    double sheetSeconds = 3;  // how long the review sheet stays up unless closed

    void Reflect(engine::Fields& f);
};

// A remote value as the service holds it: text. Numbers and booleans may be written as JSON
// numbers and booleans, lists and maps as JSON; they are kept as their JSON text.
struct RemoteValueText {
    std::string text;
};

struct RemoteConfigSettings : CommonSettings {
    // What the remote server answers a fetch with.
    std::map<std::string, RemoteValueText> values;

    void Reflect(engine::Fields& f);
};

struct MessagingSettings : CommonSettings {
    std::string token = "local-messaging-token";

    void Reflect(engine::Fields& f);
};

struct NotificationSettings : CommonSettings {
    // The player's answer to the permission request (a failing request is a denial).
    bool grantPermission = true;

    void Reflect(engine::Fields& f);
};

struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";
    // The shipped defaults, relative to the assets folder: read when the data folder has no
    // services.json (or a bad one).
    static constexpr const char* kDefaultsFile = "services/services.json";

    AdSettings ads;
    AudioAdSettings audioAds;
    AnalyticsSettings analytics;
    AttributionSettings attribution;
    RemoteConfigSettings remoteConfig;
    MessagingSettings messaging;
    NotificationSettings notifications;
    ReviewSettings review;

    void Reflect(engine::Fields& f);
    // The settings of a service by its name ("ads"); null for an unknown name.
    const CommonSettings* Of(std::string_view service) const;

    // Settings from services.json text; the defaults and the problems when it is bad.
    static ServiceSettings Parse(std::string_view text, std::vector<std::string>& problems);
    // Settings from a file: the defaults when it is missing; the defaults and one error line in
    // the log when it is bad. `read` tells whether the file was there and good.
    static ServiceSettings Load(const std::filesystem::path& file, bool* read = nullptr);
};

}  // namespace services

namespace engine {
template <>
struct JsonCodec<services::RemoteValueText> {
    static Json Write(const services::RemoteValueText& value);
    static bool Read(const Json& json, services::RemoteValueText& value);
};
}  // namespace engine
