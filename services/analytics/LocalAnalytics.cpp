#include "services/analytics/LocalAnalytics.h"

#include <cstdio>
#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

namespace {

ServiceResult ResultOf(const CallBehaviour& behaviour) {
    return behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
}

std::string ValueText(const EventParam& param) {
    if (const auto* text = std::get_if<std::string>(&param.value)) return CallText::Quoted(*text);
    if (const auto* whole = std::get_if<long long>(&param.value)) return std::to_string(*whole);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%g", std::get<double>(param.value));
    return buffer;
}

}  // namespace

std::string LocalAnalytics::Describe(const std::string& name,
                                     const std::vector<EventParam>& params) {
    std::string text = CallText::Quoted(name);
    if (params.empty()) return text;
    text += " {";
    for (size_t i = 0; i < params.size(); ++i)
        text += (i ? ", " : "") + params[i].name + ": " + ValueText(params[i]);
    return text + "}";
}

void LocalAnalytics::StartAttribution(engine::Object* owner, const std::string& appId, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "StartAttribution");
    const ServiceResult result = ResultOf(behaviour);
    hub_.Post(kService, "StartAttribution",
              "appId " + CallText::Quoted(appId) + ", devKey " +
                  CallText::Secret(hub_.settings().analytics.attributionDevKey),
              behaviour.latency, owner,
              {[this, result] {
                   if (!result.ok) return CallText::Failed(result.error);
                   attributionStarted_ = true;
                   return std::string("started");
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

void LocalAnalytics::StartAdRevenue() {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "StartAdRevenue");
    hub_.Record(kService, "StartAdRevenue", "",
                behaviour.succeed ? "started" : CallText::Failed(behaviour.error));
}

void LocalAnalytics::InitializeCloud(engine::Object* owner, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "InitializeCloud");
    const ServiceResult result =
        behaviour.succeed
            ? ServiceResult::Success()
            : ServiceResult::Failure("the dependencies are unresolved (" + behaviour.error + ")");
    hub_.Post(kService, "InitializeCloud", "", behaviour.latency, owner,
              {[this, result] {
                   if (!result.ok) return CallText::Failed(result.error);
                   cloudReady_ = true;
                   return std::string("ready");
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParam>& params) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "LogEvent");
    std::string answer = !cloudReady_         ? "refused: the cloud platform is not ready"
                         : !behaviour.succeed ? CallText::Failed(behaviour.error)
                                              : "sent";
    hub_.Record(kService, "LogEvent", Describe(name, params), std::move(answer));
}

void LocalAnalytics::LogAdRevenue(const AdRevenueRecord& record) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "LogAdRevenue");
    std::string arguments = CallText::Quoted(record.monetizationNetwork) + " via " +
                            CallText::Quoted(record.mediationNetwork) + " " +
                            std::to_string(record.revenue) + " " + record.currency;
    for (const auto& [name, value] : record.extraParameters)
        arguments += ", " + name + ": " + CallText::Quoted(value);
    hub_.Record(kService, "LogAdRevenue", std::move(arguments),
                behaviour.succeed ? "recorded" : CallText::Failed(behaviour.error));
}

void LocalAnalytics::SetSessionTimeout(double seconds) {
    sessionTimeout_ = seconds;
    hub_.Record(kService, "SetSessionTimeout", CallText::Seconds(seconds), "set");
}

void LocalAnalytics::GetAnalyticsInstanceId(
    engine::Object* owner, std::function<void(const ServiceResult&, const std::string& id)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "GetAnalyticsInstanceId");
    ServiceResult result = ResultOf(behaviour);
    if (result.ok && !cloudReady_)
        result = ServiceResult::Failure("the cloud platform is not ready");
    const std::string id = result.ok ? hub_.settings().analytics.instanceId : std::string();
    hub_.Post(kService, "GetAnalyticsInstanceId", "", behaviour.latency, owner,
              {[result, id] {
                   return result.ok ? "id " + CallText::Quoted(id) : CallText::Failed(result.error);
               },
               [done = std::move(done), result, id] {
                   if (done) done(result, id);
               }});
}

}  // namespace services
