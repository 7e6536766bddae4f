// The analytics platform: the attribution SDK and the cloud analytics service.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/core/ServiceResult.h"

namespace engine {
class Object;
}

namespace services {

struct EventParam {
    std::string name;
    std::variant<std::string, long long, double> value;
};

// One paid ad impression as the attribution SDK records it.
struct AdRevenueRecord {
    std::string monetizationNetwork;  // the network that served the ad
    std::string mediationNetwork;     // the mediation SDK that chose it
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Starts the attribution SDK with the developer key from the settings and the app's id.
    // `done` runs at a later frame unless `owner` is gone (the same for the calls below).
    virtual void StartAttribution(engine::Object* owner, const std::string& appId, Done done) = 0;
    // Starts the attribution SDK's ad-revenue module.
    virtual void StartAdRevenue() = 0;
    // Asks the cloud platform to check its dependencies; it is ready once this succeeds.
    virtual void InitializeCloud(engine::Object* owner, Done done) = 0;
    virtual bool cloudReady() const = 0;

    // Sends one event to the cloud analytics service (refused before the cloud is ready).
    virtual void LogEvent(const std::string& name, const std::vector<EventParam>& params) = 0;
    virtual void SetSessionTimeout(double seconds) = 0;
    // Hands one ad impression's revenue to the attribution SDK's ad-revenue module.
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
    // The cloud analytics instance id, from the settings.
    virtual void GetAnalyticsInstanceId(
        engine::Object* owner,
        std::function<void(const ServiceResult&, const std::string& id)> done) = 0;
};

}  // namespace services
