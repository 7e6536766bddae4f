// The game's one door to analytics. It builds and starts the analytics package (the attribution
// SDK, the debug sink and the cloud sink), forwards currency, tutorial, level and ad reports to
// it, and sends the game's own events straight to the cloud analytics service once the cloud
// platform is ready. It also keeps, in the saved game, which tutorial-funnel steps and quest
// steps were reported, so each is reported once per saved game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdTypes.h"
#include "game/data/IAnalyticsReports.h"
#include "game/utilities/Currency.h"
#include "game/utilities/GameMode.h"
#include "game/utilities/Singleton.h"
#include "services/analytics/Analytics.h"

namespace vantor::analytics {
class AnalyticService;
}

namespace game {

class IGameObject;

class AnalyticManager : public Singleton<AnalyticManager>, public IAnalyticsReports {
public:
    AnalyticManager();
    ~AnalyticManager() override;

    // Start-up and user data -------------------------------------------------------------------

    // Builds and starts the analytics package; `onCloudInitialized` runs once the cloud platform
    // is ready. Called once by GameServices; a second call is refused with a warning.
    static void Init(std::function<void()> onCloudInitialized);
    // Init started the package without an error.
    static bool IsServiceInitialized();
    // The package's start-up completed: its reports are sent from now on.
    static bool IsServiceOpen();
    static void UpdateLevelReach(int level);
    static void SetCloudUserProperties(const std::string& name, const std::string& property);

    // The game's own events, sent only once the cloud platform is ready (GameServices::
    // CloudInited); dropped before, without a trace.
    static void LogEvent(const std::string& name, const std::vector<services::EventParam>& params);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const char* value);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         long long value);
    static void LogEvent(const std::string& name, const std::string& parameterName, int value);
    static void LogEvent(const std::string& name, const std::string& parameterName, float value);
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void LogEvent(const std::string& name);

    // Reports through the package, which drops what comes before its start-up completed -------

    static void LogEarnCurrency(Currency currency, double volume, const std::string& position);
    static void LogSpendCurrency(Currency currency, double volume, const std::string& position);
    // A button asked for an ad, a full-screen ad started, a reward was granted, an impression
    // was paid (its value in US dollars). `source` is the mediation, `network` the ad network.
    static void LogAdButtonClicked(const std::string& location, AdsType adsType, AdsStatus status);
    static void LogAdShowStart(const std::string& location, AdsType adsType,
                               const std::string& source, const std::string& network);
    static void LogAdRewardReceived(const std::string& location, AdsType adsType,
                                    const std::string& source, const std::string& network);
    static void LogAdShowCompleted(const std::string& location, AdsType adsType,
                                   const std::string& source, const std::string& network,
                                   double valueInUsd, double duration);
    // The tutorial step `id` completed, `time` seconds into the run.
    static void LogTutorialComplete(const std::string& id, double time);
    static void LogTutorialStart(const std::string& id);
    static void LogLevelStart(int level, GameMode modePlay);
    static void LogLevelWin(int level, GameMode modePlay, double timePlay);
    static void LogLevelLose(int level, GameMode modePlay, double timePlay,
                             const std::string& reason);

    // Game-level tracking ----------------------------------------------------------------------

    // Records a tutorial-funnel step once per saved game and reports it the first time.
    static void TrackTutFunnel(const std::string& id);
    // Records "{questId}_{stepIndex}" once per saved game and sends "complete_step" the first
    // time.
    static void TrackCompleteStep(int stepIndex, int questId);
    // "select_content" for an interaction with the object (its scene object's name, unchanged).
    static void TrackObjectInteract(IGameObject& interactable);
    static void TrackObjectInteract(const std::string& interactName);
    static void TrackSelectContent(const std::string& contentId, const std::string& productId,
                                   const std::string& contentType);
    // The break-ad offer shown, refused, claimed, and the first touch after a refused or claimed
    // offer; `questId` is the focus quest's name ("" without one).
    static void TrackBreakAdsShow(const std::string& questId);
    static void TrackBreakAdsInter(const std::string& questId);
    static void TrackBreakAdsReward(const std::string& questId);
    static void TrackBreakAdsInterComeback(const std::string& questId);
    static void TrackBreakAdsRewardComeback(const std::string& questId);
    // The role-choice popup opened, refused, a character chosen.
    static void TrackSwitchRoleShow();
    static void TrackSwitchRoleNoThanks();
    static void TrackSwitchRoleSwitched(const std::string& characterId);
    // Quests are reported by their steps; a whole quest sends nothing.
    static void TrackCompleteQuest(int trackId);

    // IAnalyticsReports
    void ReportLevelReach(int level) override { UpdateLevelReach(level); }
    void ReportCompleteStep(int stepIndex, int questId) override {
        TrackCompleteStep(stepIndex, questId);
    }

private:
    // The package's service while Init started it without an error; null otherwise.
    static vantor::analytics::AnalyticService* Service();
    static vantor::analytics::AnalyticService* OpenService();

    std::unique_ptr<vantor::analytics::AnalyticService> _analyticService;
    bool _isServiceInitialized = false;
};

}  // namespace game
