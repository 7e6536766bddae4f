// The remote-configuration keys.
#pragma once

namespace game {

// Gathers the remote-configuration keys as compile-time C strings, so that code reading a value
// can share one spelling. The constant's name and its text are independent: `MinValueRevenue`
// holds "min_value_revenue" and `Gdpr` holds "GDPR", while others repeat the name exactly.
// Renaming a constant therefore leaves the key alone, but editing its text asks for a different
// key.
struct RemoteConfigParam {
    static constexpr const char* MinValueRevenue = "min_value_revenue";
    static constexpr const char* ConfigMaxDaySendRevenue = "config_max_day_send_revenue";
    static constexpr const char* AdsEnabled = "AdsEnabled";
    static constexpr const char* Gdpr = "GDPR";
    static constexpr const char* AppOpenAds = "AppOpenAds";
    static constexpr const char* FirstSessionAppOpenAds = "FirstSessionAppOpenAds";
    static constexpr const char* AppResumeAds = "AppResumeAds";
    static constexpr const char* TryGetAOATime = "TryGetAOATime";
    static constexpr const char* InterAdsCooldown = "InterAdsCooldown";
    static constexpr const char* StopStartBannerAutoRefresh = "StopStartBannerAutoRefresh";
    static constexpr const char* DisableAdPlacements = "DisableAdPlacements";
    static constexpr const char* InterAdsCooldownOverride = "InterAdsCooldownOverride";
    static constexpr const char* ShowChooseRole = "ShowChooseRole";
    static constexpr const char* EnableAudioAds = "EnableAudioAds";
};

}  // namespace game
