// The cloud analytics platform: its start-up (the dependency check), events, user properties and
// the user id, the session timeout and the platform's ids.
#pragma once

#include <functional>
#include <string>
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

// The completion of a call that answers with an id.
using IdDone = std::function<void(const ServiceResult&, const std::string& id)>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Asks the cloud platform to check and fix its dependencies; it is ready once this succeeds.
    // `done` runs at a later frame unless `owner` is gone (the same for the calls below).
    virtual void CheckAndFixDependencies(engine::Object* owner, Done done) = 0;
    virtual bool cloudReady() const = 0;

    // Sends one event to the cloud analytics service (refused before the cloud is ready).
    virtual void LogEvent(const std::string& name, const std::vector<EventParam>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSessionTimeout(double seconds) = 0;

    // The cloud analytics instance id.
    virtual void GetAnalyticsInstanceId(engine::Object* owner, IdDone done) = 0;
    // The cloud platform's id of this installation.
    virtual void GetInstallationId(engine::Object* owner, IdDone done) = 0;
};

}  // namespace services
