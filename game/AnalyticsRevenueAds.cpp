/*
 * Fans one paid ad impression out to four kinds of report: immediate cloud events, accumulated
 * threshold events, a record for the attribution SDK, and the completed-ad report of
 * AnalyticManager. SendEvent drives them in that order. The first three reach their service
 * through the current ServiceHub. The threshold events also keep a running count and revenue sum
 * per threshold in the preferences, so several impressions add up to one event.
 */
#include "game/AnalyticsRevenueAds.h"

#include <string>
#include <vector>

#include "engine/base/Prefs.h"
#include "game/AnalyticManager.h"
#include "game/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/attribution/Attribution.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

// The number becomes part of the preference key, so 10 gives "NumberShowAdsThre10". Changing this
// text or RevenueKey's would leave progress already stored under the old key unread.
std::string CountKey(int threshold) {
    return "NumberShowAdsThre" + std::to_string(threshold);
}

std::string RevenueKey(int threshold) {
    return "revenueAd" + std::to_string(threshold);
}

// The amount is passed apart from the impression because a threshold event reports a sum. Its
// other fields still describe just the impression that completed the count.
std::vector<services::EventParam> Params(const ImpressionData& data, double value) {
    return {{"ad_platform", std::string(AdManager::CurrentAdSource)},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", std::string("USD")},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

// Revenue events go to the cloud service as they come, without the facade's readiness test.
void SendToCloud(const std::string& name, const ImpressionData& data, double value) {
    if (services::ServiceHub* hub = services::ServiceHub::Current())
        hub->analytics().LogEvent(name, Params(data, value));
}

}  // namespace

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdsType type) {
    SendEventRealtime(data);
    for (int threshold : Thresholds)
        SendEventThreshold(data, threshold);
    // The attribution record carries this impression's own revenue, not the sums kept for the
    // thresholds.
    SendEventAttribution(data);
    AnalyticManager::LogAdShowCompleted(data.Placement, type, AdManager::CurrentAdSource,
                                        data.NetworkName, data.Revenue, 0);
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data) {
    SendToCloud("ad_impression_vantor", data, data.Revenue);
    SendToCloud("ad_impression", data, data.Revenue);
}

// Counts the impression first, so it is part of the sum that may be sent. For a threshold of 3 and
// revenues 0.01, 0.02 and 0.03, the first two calls store 0.01 and then 0.03; the third reaches
// the count, sends 0.06 and starts again from zero.
void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, int threshold) {
    SetNumberShowAds(threshold, 1);
    const float sum = GetRevenueThresholdCache(threshold);
    const float total = sum + static_cast<float>(data.Revenue);
    if (GetNumberShowAds(threshold) < threshold) {
        SetRevenueThresholdCache(threshold, total);
        return;
    }
    SendToCloud("ad_impression_threshold_" + std::to_string(threshold), data, double(total));
    SetRevenueThresholdCache(threshold, 0);
    // Written directly because SetNumberShowAds adds to the stored count: passing it 0 would leave
    // the count as it is.
    engine::Prefs::SetInt(CountKey(threshold), 0);
}

void AnalyticsRevenueAds::SendEventAttribution(const ImpressionData& data) {
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return;
    services::AdRevenueRecord record;
    record.monetizationNetwork = data.NetworkName;
    record.mediationNetwork = AdManager::CurrentAdSource;
    record.revenue = data.Revenue;
    record.currency = "USD";
    record.extraParameters = {{"country", data.CountryCode},
                              {"ad_unit", data.AdUnitIdentifier},
                              {"ad_type", data.AdFormat},
                              {"placement", data.Placement}};
    hub->attribution().LogAdRevenue(record);
}

int AnalyticsRevenueAds::GetNumberShowAds(int threshold) {
    return engine::Prefs::GetInt(CountKey(threshold), 0);
}

// Adds `numberAds` to the stored count rather than replacing it.
void AnalyticsRevenueAds::SetNumberShowAds(int threshold, int numberAds) {
    engine::Prefs::SetInt(CountKey(threshold), GetNumberShowAds(threshold) + numberAds);
}

float AnalyticsRevenueAds::GetRevenueThresholdCache(int threshold) {
    return engine::Prefs::GetFloat(RevenueKey(threshold), 0);
}

void AnalyticsRevenueAds::SetRevenueThresholdCache(int threshold, float rev) {
    engine::Prefs::SetFloat(RevenueKey(threshold), rev);
}

}  // namespace game
