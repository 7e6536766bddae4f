/*
 * Packs ad reports into AdsParam records and hands them to the service's LogAdsEvent. Reports
 * about a shown ad share ShownAd, while the button click, which has no platform or network, fills
 * its own record.
 */
#include "game/packages/analytics/helpers/AdsHelper.h"

#include "game/packages/analytics/AnalyticService.h"

namespace vantor::analytics {

namespace {

// The string parameters are location, platform, network in that order; swapping two still compiles
// but mixes up the fields. The network lands in AdsSDK, which CloudService sends as "source".
AdsParam ShownAd(AdsActionType action, const std::string& location, AdsType adsType,
                 const std::string& platform, const std::string& network) {
    AdsParam ads;
    ads.ActionType = action;
    ads.AdsType = adsType;
    ads.AdsSDK = network;
    ads.Platform = platform;
    ads.Placement = location;
    return ads;
}

}  // namespace

// The one ad report that sets Status. The fields it leaves at their defaults are ones CloudService
// does not send for a click.
void AdsHelper::LogAdButtonClicked(AnalyticService& service, const std::string& location,
                                   AdsType adsType, AdsStatus status) {
    AdsParam ads;
    ads.ActionType = AdsActionType::ButtonClicked;
    ads.AdsType = adsType;
    ads.Placement = location;
    ads.Status = status;
    service.LogAdsEvent(ads);
}

void AdsHelper::LogAdShowStart(AnalyticService& service, const std::string& location,
                               AdsType adsType, const std::string& platform,
                               const std::string& network) {
    service.LogAdsEvent(ShownAd(AdsActionType::ShowStart, location, adsType, platform, network));
}

void AdsHelper::LogAdRewardReceived(AnalyticService& service, const std::string& location,
                                    AdsType adsType, const std::string& platform,
                                    const std::string& network) {
    service.LogAdsEvent(
        ShownAd(AdsActionType::RewardReceived, location, adsType, platform, network));
}

void AdsHelper::LogAdShowCompleted(AnalyticService& service, const std::string& location,
                                   AdsType adsType, const std::string& platform,
                                   const std::string& network, double valueInUSD, double duration) {
    // Value and duration are added on top of the shared fields because CloudService sends them for
    // this action alone.
    AdsParam ads = ShownAd(AdsActionType::Completed, location, adsType, platform, network);
    ads.ValueInUSD = valueInUSD;
    ads.Duration = duration;
    service.LogAdsEvent(ads);
}

}  // namespace vantor::analytics
