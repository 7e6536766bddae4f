// The analytics platform of a desktop: the attribution SDK and the cloud platform start after
// the settings' latency with the settings' success or failure; events are recorded in the call
// log, and refused until the cloud platform is ready.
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

    void StartAttribution(engine::Object* owner, const std::string& appId, Done done) override;
    void StartAdRevenue() override;
    void InitializeCloud(engine::Object* owner, Done done) override;
    bool cloudReady() const override { return cloudReady_; }
    void LogEvent(const std::string& name, const std::vector<EventParam>& params) override;
    void SetSessionTimeout(double seconds) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;
    void GetAnalyticsInstanceId(
        engine::Object* owner,
        std::function<void(const ServiceResult&, const std::string& id)> done) override;

    bool attributionStarted() const { return attributionStarted_; }
    double sessionTimeout() const { return sessionTimeout_; }
    // "name {param: value, ...}", as the call log shows an event.
    static std::string Describe(const std::string& name, const std::vector<EventParam>& params);

private:
    ServiceHub& hub_;
    bool attributionStarted_ = false;
    bool cloudReady_ = false;
    double sessionTimeout_ = 0;
};

}  // namespace services
