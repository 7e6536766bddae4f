// The cloud sink: every report becomes one event of the cloud analytics service, names
// lower-cased (and string values, unless the call keeps their case). Its start-up is the cloud
// platform's dependency check; OnInitialized is raised when that succeeds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/packages/analytics/BaseServiceLogger.h"
#include "game/packages/analytics/OwnerGuard.h"
#include "services/analytics/Analytics.h"

namespace engine {
class Object;
}

namespace vantor::extensions::cloud {

class CloudService final : public analytics::BaseServiceLogger {
public:
    static constexpr const char* InstallIdParam = "installation_id";

    // Completions are dropped once `owner` is gone.
    CloudService(services::IAnalytics& platform, engine::Object* owner);

    engine::Event<> OnInitialized;

    // Fails with "the dependencies are unresolved ..." when the platform cannot start.
    void Initialize(services::Done done) override;
    // The platform's installation id under "installation_id".
    void GetInstallId(analytics::InstallIdDone done) override;
    bool SubscribeProgress(const analytics::ProgressParam& progress,
                           const std::vector<analytics::ExtraParam>& extras) override;
    bool SubscribeResource(const analytics::ResourceParam& resource,
                           const std::vector<analytics::ExtraParam>& extras) override;
    bool SubscribeAds(const analytics::AdsParam& ads,
                      const std::vector<analytics::ExtraParam>& extras) override;
    bool SubscribeCustom(const analytics::CustomParam& custom, bool isLower) override;
    bool SubscribeUserProperties(const std::pair<std::string, std::string>& property) override;
    bool SubscribeTutorial(const analytics::TutorialParam& tutorial,
                           const std::vector<analytics::ExtraParam>& extras) override;
    bool SetUserId(const std::string& id) override;

private:
    // Starts an event's parameter list.
    void Begin();
    void AddText(const char* name, const std::string& value, bool lower = true);
    void AddWhole(const char* name, long long value);
    void AddNumber(const char* name, double value);
    // The extras after the event's own parameters, then the event goes out.
    void Send(const std::string& name, const std::vector<analytics::ExtraParam>& extras,
              bool isLower);
    // An action or status outside the listed ones: logged, the report refused.
    static bool Refuse(const char* what, long long value);

    services::IAnalytics& platform_;
    analytics::OwnerGuard owner_;
    // Reused for every event.
    std::vector<services::EventParam> parameters_;
};

}  // namespace vantor::extensions::cloud
