// The attribution SDK of a desktop: it starts with whatever key the settings hold (an empty key
// starts it too, logged as "not set"), answers its conversion callbacks with an organic install
// after the settings' latency, and records every ad-revenue record in the call log.
#pragma once

#include <string>

#include "services/attribution/Attribution.h"

namespace services {

class ServiceHub;

class LocalAttribution final : public IAttribution {
public:
    static constexpr const char* kService = "attribution";
    static constexpr const char* kSdkName = "LocalAttribution";

    explicit LocalAttribution(ServiceHub& hub) : hub_(hub) {}

    std::string sdkName() const override { return kSdkName; }
    void SetIsDebug(bool debug) override;
    void InitSdk(const std::string& devKey, const std::string& appId, engine::Object* owner,
                 AttributionCallbacks callbacks) override;
    void SetCustomerUserId(const std::string& id) override;
    void StartSdk() override;
    bool started() const override { return started_; }
    void StartAdRevenue() override;
    void LogAdRevenue(const AdRevenueRecord& record) override;
    std::string GetAttributionId() const override;

private:
    ServiceHub& hub_;
    bool initialised_ = false;
    bool started_ = false;
    engine::Object* owner_ = nullptr;
    AttributionCallbacks callbacks_;
};

}  // namespace services
