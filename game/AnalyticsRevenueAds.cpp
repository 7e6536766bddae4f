#include "game/AnalyticsRevenueAds.h"

#include "game/AnalyticManager.h"
#include "game/ads/AdManager.h"

namespace game {

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdsType type) {
    AnalyticManager::LogAdShowCompleted(data.Placement, type, AdManager::CurrentAdSource,
                                        data.NetworkName, data.Revenue, 0);
}

}  // namespace game
