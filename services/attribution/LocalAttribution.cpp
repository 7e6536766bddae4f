/*
 * Plays the attribution SDK by recording calls with the hub and posting one conversion-data answer
 * for each successful start. InitSdk has to come first: it stores the owner and callbacks that
 * StartSdk uses, and without it the start is recorded as failed. The ad revenue calls depend on
 * neither step and take only their configured outcome.
 */
#include "services/attribution/LocalAttribution.h"

#include <cstdio>
#include <utility>

#include "engine/base/Guid.h"
#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

namespace {

// Keeps six significant digits, for the log text only: 1234.567 reads 1234.57 and 0.00001 reads
// 1e-05.
std::string Dollars(double revenue) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%g", revenue);
    return buffer;
}

}  // namespace

LocalAttribution::LocalAttribution(ServiceHub& hub)
    : hub_(hub), id_(kIdKey, engine::Guid::NewGuid, engine::Guid::IsGuid) {}

void LocalAttribution::SetIsDebug(bool debug) {
    hub_.Record(kService, "SetIsDebug", debug ? "true" : "false", "set");
}

void LocalAttribution::InitSdk(const std::string& devKey, const std::string& appId,
                               engine::Object* owner, AttributionCallbacks callbacks) {
    initialised_ = true;
    owner_ = owner;
    // Remembers that an owner was given, since owner_ reads as null both when there was none and
    // when it has gone. StartSdk drops the answer only in the second case.
    hasOwner_ = owner != nullptr;
    callbacks_ = std::move(callbacks);
    hub_.Record(kService, "InitSdk",
                "devKey " + CallText::Secret(devKey) + ", appId " + CallText::Quoted(appId),
                "initialised");
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    hub_.Record(kService, "SetCustomerUserId",
                "an id of " + std::to_string(id.size()) + " characters", "set");
}

// A second successful call posts the conversion data again.
void LocalAttribution::StartSdk() {
    started_ = initialised_;
    hub_.Record(kService, "StartSdk", "", started_ ? "started" : "failed: not initialised");
    if (!started_) return;

    const CallBehaviour behaviour = hub_.Behaviour(kService, "ConversionData");
    const bool ok = behaviour.succeed;
    const std::string error = behaviour.error;
    if (hasOwner_ && !owner_) {
        // The owner went between InitSdk and StartSdk: nobody is left to tell.
        hub_.Record(kService, "ConversionData", "", "dropped: the caller is gone");
        return;
    }
    // The posted function holds its own copy and does not capture this, so a later InitSdk cannot
    // change who receives an answer already on its way.
    const AttributionCallbacks callbacks = callbacks_;
    hub_.Post(
        kService, "ConversionData", "", behaviour.latency, owner_.get(),
        {[ok, error] { return ok ? std::string("organic install") : CallText::Failed(error); },
         [callbacks, ok, error] {
             if (ok && callbacks.onConversionDataSuccess)
                 callbacks.onConversionDataSuccess(kOrganicInstall);
             else if (!ok && callbacks.onConversionDataFail)
                 callbacks.onConversionDataFail(error);
         }});
}

void LocalAttribution::StartAdRevenue() {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "StartAdRevenue");
    hub_.Record(kService, "StartAdRevenue", "",
                behaviour.succeed ? "started" : CallText::Failed(behaviour.error));
}

// Builds one log line, for example "NetA" via "MedB" 0.0125 USD, placement: "shop", with the extra
// parameters in their given order. It does not check that StartAdRevenue was called.
void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "LogAdRevenue");
    std::string arguments = CallText::Quoted(record.monetizationNetwork) + " via " +
                            CallText::Quoted(record.mediationNetwork) + " " +
                            Dollars(record.revenue) + " " + record.currency;
    for (const auto& [name, value] : record.extraParameters)
        arguments += ", " + name + ": " + CallText::Quoted(value);
    hub_.Record(kService, "LogAdRevenue", std::move(arguments),
                behaviour.succeed ? "recorded" : CallText::Failed(behaviour.error));
}

// Recorded as "an id", so the value itself stays out of the call log.
std::string LocalAttribution::GetAttributionId() const {
    const std::string& id = id_.Get();
    hub_.Record(kService, "GetAttributionId", "", "an id");
    return id;
}

}  // namespace services
