// The package's adapter of the attribution SDK: it starts the SDK with the developer key, the
// app id and a callback object that only logs what the SDK reports.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace services {
class IAttribution;
}

namespace vantor::analytics {

class AttributionService {
public:
    // `devKey` comes from the game's settings; it is handed to the SDK and never logged.
    AttributionService(services::IAttribution& sdk, std::string devKey, std::string appId,
                       bool isDebug);

    // Debug flag, initialisation (key, app id, the logging callbacks, owned by `owner`), the
    // customer user id, start.
    void Start(const std::string& customerUserId, engine::Object* owner);
    void StartAdRevenue();

    // The SDK's name, as its service-id event and parameter are formed from it.
    std::string SdkName() const;
    // The SDK's own id of this device.
    std::string DeviceId() const;

private:
    services::IAttribution& sdk_;
    std::string devKey_;
    std::string appId_;
    bool isDebug_ = false;
};

}  // namespace vantor::analytics
