// Turns every paid ad impression into revenue reports: two realtime events straight to the cloud
// analytics service, one cumulative event after every 3rd, 5th and 10th impression (counts and
// sums kept in the preference store across runs), the attribution SDK's ad-revenue record and
// the analytics package's ad-completed report.
#pragma once

#include <array>
#include <string>

#include "game/ads/AdTypes.h"

namespace game {

// One paid impression as the mediation SDK reports it.
struct ImpressionData {
    std::string AdFormat;  // "video_reward", "interstitial", "banner", "app_open" or "unknown"
    std::string AdUnitIdentifier;
    std::string CountryCode;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  // US dollars
};

class AnalyticsRevenueAds {
public:
    static constexpr std::array<int, 3> Thresholds{3, 5, 10};

    static void SendEvent(const ImpressionData& data, AdsType type);
    static void SendEventRealtime(const ImpressionData& data);
    static void SendEventThreshold(const ImpressionData& data, int threshold);
    static void SendEventAttribution(const ImpressionData& data);

    // Impressions counted since the threshold's last event; SetNumberShowAds adds to it.
    static int GetNumberShowAds(int threshold);
    static void SetNumberShowAds(int threshold, int numberAds);
    // The revenue summed over those impressions (single precision, as stored).
    static float GetRevenueThresholdCache(int threshold);
    static void SetRevenueThresholdCache(int threshold, float rev);
};

}  // namespace game
