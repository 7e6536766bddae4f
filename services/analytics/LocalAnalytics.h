// The cloud analytics platform of a desktop: the dependency check answers after the settings'
// latency with the settings' success or failure; events are recorded in the call log, and
// refused until the cloud platform is ready.
#pragma once

#include <string>
#include <vector>

#include "services/analytics/Analytics.h"

namespace services {

class ServiceHub;

class LocalAnalytics final : public IAnalytics {
public:
    static constexpr const char* kService = "analytics";

    explicit LocalAnalytics(ServiceHub& hub) : hub_(hub) {}

    void CheckAndFixDependencies(engine::Object* owner, Done done) override;
    bool cloudReady() const override { return cloudReady_; }
    void LogEvent(const std::string& name, const std::vector<EventParam>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(double seconds) override;
    void GetAnalyticsInstanceId(engine::Object* owner, IdDone done) override;
    void GetInstallationId(engine::Object* owner, IdDone done) override;

    double sessionTimeout() const { return sessionTimeout_; }
    // "name {param: value, ...}", as the call log shows an event.
    static std::string Describe(const std::string& name, const std::vector<EventParam>& params);

private:
    ServiceHub& hub_;
    bool cloudReady_ = false;
    double sessionTimeout_ = 0;
};

}  // namespace services
