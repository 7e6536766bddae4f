// Ad reports. `platform` is the mediation source, `network` the ad network that served the ad.
#pragma once

#include <string>

#include "game/packages/analytics/AnalyticsTypes.h"

namespace vantor::analytics {

// A forward declaration is enough here, since the functions take the service by reference; the
// source file includes the full type.
class AnalyticService;

// Keeps no state, so the service is passed on each call.
struct AdsHelper {
    static void LogAdButtonClicked(AnalyticService& service, const std::string& location,
                                   AdsType adsType, AdsStatus status);
    // Pass the same location and ad type to the later calls for this ad, so its events can be
    // matched.
    static void LogAdShowStart(AnalyticService& service, const std::string& location,
                               AdsType adsType, const std::string& platform,
                               const std::string& network);
    static void LogAdRewardReceived(AnalyticService& service, const std::string& location,
                                    AdsType adsType, const std::string& platform,
                                    const std::string& network);
    // `valueInUSD` is in dollars, not cents: CloudService labels the amount "USD" without
    // converting it.
    static void LogAdShowCompleted(AnalyticService& service, const std::string& location,
                                   AdsType adsType, const std::string& platform,
                                   const std::string& network, double valueInUSD, double duration);
};

}  // namespace vantor::analytics
