// The game's one door to analytics. It starts the analytics package over the attribution SDK
// and the cloud analytics service, sends the game's own events straight to the cloud once it
// is ready, and reports currency flows and tutorial steps through the package, which drops
// what comes before its start-up has completed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdTypes.h"
#include "game/utilities/Currency.h"
#include "game/utilities/Singleton.h"
#include "services/analytics/Analytics.h"

namespace game {

class AnalyticManager : public Singleton<AnalyticManager> {
public:
    // Builds and starts the analytics package; `onCloudInitialized` runs once the cloud is ready.
    static void Init(std::function<void()> onCloudInitialized);
    // Init started the package without an error.
    static bool IsServiceInitialized();
    // The package's start-up completed: its reports are sent from now on.
    static bool IsServiceOpen();

    // One of the game's own events, sent only once the cloud platform is ready
    // (GameServices::CloudInited); dropped before.
    static void LogEvent(const std::string& name,
                         const std::vector<services::EventParam>& params = {});

    static void LogEarnCurrency(Currency currency, double volume, const std::string& position);
    static void LogSpendCurrency(Currency currency, double volume, const std::string& position);
    // The tutorial step `id` completed, `time` seconds into the run.
    static void LogTutorialComplete(const std::string& id, double time);

    // Records a tutorial-funnel step once per saved game and reports it the first time.
    static void TrackTutFunnel(const std::string& id);

    // The ad reports: a button asked for an ad, a full-screen ad started, a reward was granted,
    // an impression was paid (its value in US dollars).
    static void LogAdButtonClicked(const std::string& location, AdsType adsType, AdsStatus status);
    static void LogAdShowStart(const std::string& location, AdsType adsType,
                               const std::string& source, const std::string& network);
    static void LogAdRewardReceived(const std::string& location, AdsType adsType,
                                    const std::string& source, const std::string& network);
    static void LogAdShowCompleted(const std::string& location, AdsType adsType,
                                   const std::string& source, const std::string& network,
                                   double valueInUsd, double duration);

private:
    // A report of the package: names and string values lower-cased, dropped while it is closed.
    static void SendPackageEvent(const std::string& name, std::vector<services::EventParam> params);
    static void LogCurrency(const char* flow, const char* eventName, Currency currency,
                            double volume, const std::string& position);

    bool _isServiceInitialized = false;
    bool _isServiceOpen = false;

    // Break ads --------------------------------------------------------------------------------
public:
    // The break-ad offer shown, refused, claimed, and the first touch after a refused or claimed
    // offer; `questId` is the focus quest's name ("" without one).
    static void TrackBreakAdsShow(const std::string& questId);
    static void TrackBreakAdsInter(const std::string& questId);
    static void TrackBreakAdsReward(const std::string& questId);
    static void TrackBreakAdsInterComeback(const std::string& questId);
    static void TrackBreakAdsRewardComeback(const std::string& questId);
};

}  // namespace game
