// Turns every paid ad impression into revenue reports.
#pragma once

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
    static void SendEvent(const ImpressionData& data, AdsType type);
};

}  // namespace game
