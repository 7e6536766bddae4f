#include "services/attribution/LocalAttribution.h"

#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

void LocalAttribution::SetIsDebug(bool debug) {
    hub_.Record(kService, "SetIsDebug", debug ? "true" : "false", "set");
}

void LocalAttribution::InitSdk(const std::string& devKey, const std::string& appId,
                               engine::Object* owner, AttributionCallbacks callbacks) {
    initialised_ = true;
    owner_ = owner;
    callbacks_ = std::move(callbacks);
    hub_.Record(kService, "InitSdk",
                "devKey " + CallText::Secret(devKey) + ", appId " + CallText::Quoted(appId),
                "initialised");
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    hub_.Record(kService, "SetCustomerUserId",
                "an id of " + std::to_string(id.size()) + " characters", "set");
}

void LocalAttribution::StartSdk() {
    started_ = initialised_;
    hub_.Record(kService, "StartSdk", "", started_ ? "started" : "failed: not initialised");
}

void LocalAttribution::StartAdRevenue() {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "StartAdRevenue");
    hub_.Record(kService, "StartAdRevenue", "",
                behaviour.succeed ? "started" : CallText::Failed(behaviour.error));
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "LogAdRevenue");
    std::string arguments = CallText::Quoted(record.monetizationNetwork) + " via " +
                            CallText::Quoted(record.mediationNetwork) + " " +
                            std::to_string(record.revenue) + " " + record.currency;
    for (const auto& [name, value] : record.extraParameters)
        arguments += ", " + name + ": " + CallText::Quoted(value);
    hub_.Record(kService, "LogAdRevenue", std::move(arguments),
                behaviour.succeed ? "recorded" : CallText::Failed(behaviour.error));
}

std::string LocalAttribution::GetAttributionId() const {
    return "local-attribution-id";
}

}  // namespace services
