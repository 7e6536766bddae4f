// The analytics package's service: it starts the attribution SDK and its sinks, keeps a few facts
// about the player in the preference store and publishes them as user properties, and hands
// every report to each sink in the order they were added. Until its start-up has completed it
// drops every report (nothing is kept for later).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Event.h"
#include "game/packages/analytics/AnalyticsTypes.h"
#include "game/packages/analytics/AttributionService.h"
#include "game/packages/analytics/BaseServiceLogger.h"
#include "game/packages/analytics/OwnerGuard.h"
#include "game/packages/analytics/controllers/InstallVersionController.h"
#include "game/packages/analytics/controllers/LevelReachController.h"
#include "game/packages/analytics/controllers/LoginDaysController.h"
#include "game/packages/analytics/controllers/UserIdController.h"
#include "game/packages/analytics/controllers/UserTypeController.h"

namespace engine {
class Object;
}

namespace services {
class IDevice;
}

namespace vantor::analytics {

class AnalyticService {
public:
    // Completions of the start-up are dropped once `owner` (the component holding the
    // service) is gone. Without an owner they always run, and the service must outlive them.
    AnalyticService(std::unique_ptr<AttributionService> attribution, services::IDevice& device,
                    engine::Object* owner);
    virtual ~AnalyticService() = default;
    AnalyticService(const AnalyticService&) = delete;
    AnalyticService& operator=(const AnalyticService&) = delete;

    // Appends a sink; chained.
    AnalyticService& AddService(std::unique_ptr<BaseServiceLogger> sink);

    engine::Event<> OnInitializedUserProperties;

    // Starts the attribution SDK, then every sink; once all have started the service opens,
    // publishes the user facts, sends the session start and the service-id event. The sinks
    // answer at later frames; `done` runs when the start-up has ended, with its failure when it
    // stopped early (logged too). A sink that fails to start leaves the service closed for the
    // run. Runs once; a second call fails at once.
    void Initialize(services::Done done = {});
    // Reports are sent from now on.
    bool CanExecute() const { return _canExecute; }

    // Each does nothing and returns false while the service is closed; otherwise hands the
    // report to every sink in order, stopping at a sink that cannot take it (false then).
    bool SetUserId(const std::string& id);
    bool SetUserProperty(const std::string& key, const std::string& value);
    // `isLower`: the sinks lower-case the string values too (names always are).
    bool LogCustomEvent(const std::string& eventName, std::vector<ExtraParam> body,
                        bool isLower = true);
    bool LogProgressionEvent(const ProgressParam& progress,
                             const std::vector<ExtraParam>& extras = {});
    bool LogResourceEvent(const ResourceParam& resource,
                          const std::vector<ExtraParam>& extras = {});
    bool LogAdsEvent(const AdsParam& ads, const std::vector<ExtraParam>& extras = {});
    bool LogTutorialEvent(const TutorialParam& tutorial,
                          const std::vector<ExtraParam>& extras = {});

    // "vantor_session_start", lower-cased, without a body.
    void LogSessionStarted();
    // Raises the stored level reach (and its user property) when nextLevel is higher.
    void UpdateLevelReach(int nextLevel);

    const AttributionService& attribution() const { return *_attributionService; }
    AttributionService& attribution() { return *_attributionService; }
    const std::vector<std::unique_ptr<BaseServiceLogger>>& sinks() const { return _loggers; }

protected:
    virtual void OnInitializeUserProperties() {}
    virtual engine::DateTime GetCurrentDateUtc() const;

private:
    // The start-up's steps after the attribution SDK, each run once the one before answered.
    void StartSinks();
    void OnSinksStarted(const services::ServiceResult& result);
    bool PublishUserData();
    void RequestServiceIds();
    void SendServiceIds(const std::vector<ExtraParam>& installIds);
    void Finish(const services::ServiceResult& result);

    // Hands a report to each sink in order until one refuses; false while closed.
    bool Deliver(const std::function<bool(BaseServiceLogger&)>& report);
    bool SendCustom(const CustomParam& custom, bool isLower);

    bool _canExecute = false;
    bool started_ = false;
    std::vector<std::unique_ptr<BaseServiceLogger>> _loggers;
    UserIdController _userIdController;
    LoginDaysController _loginDaysController;
    InstallVersionController _installVersionController;
    LevelReachController _levelReachController;
    UserTypeController _userTypeController;
    std::unique_ptr<AttributionService> _attributionService;
    services::IDevice& device_;
    OwnerGuard owner_;
    services::Done done_;
};

}  // namespace vantor::analytics
