// The attribution SDK: where the install came from, and the ad revenue it is told of.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace services {

// One paid ad impression as the attribution SDK records it.
struct AdRevenueRecord {
    std::string monetizationNetwork;  // the network that served the ad
    std::string mediationNetwork;     // the mediation SDK that chose it
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

// What the SDK reports back after its start; each text is the SDK's data or error as text.
struct AttributionCallbacks {
    std::function<void(const std::string& data)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& data)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;

    // The SDK's name: its service-id event and id parameter are named after it.
    virtual std::string sdkName() const = 0;

    virtual void SetIsDebug(bool debug) = 0;
    // The developer key comes from the game's settings, never from source; the callbacks run at
    // later frames, after StartSdk, unless `owner` is gone by then.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, engine::Object* owner,
                         AttributionCallbacks callbacks) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void StartSdk() = 0;
    virtual bool started() const = 0;

    // The ad-revenue module: started once, then told of every paid impression.
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;

    // The SDK's own id of this device.
    virtual std::string GetAttributionId() const = 0;
};

}  // namespace services
