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

void LocalAnalytics::CheckAndFixDependencies(engine::Object* owner, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "CheckAndFixDependencies");
    const ServiceResult result =
        behaviour.succeed
            ? ServiceResult::Success()
            : ServiceResult::Failure("the dependencies are unresolved (" + behaviour.error + ")");
    hub_.Post(kService, "CheckAndFixDependencies", "", behaviour.latency, owner,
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

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    hub_.Record(kService, "SetUserProperty", name + " " + CallText::Quoted(value), "set");
}

void LocalAnalytics::SetUserId(const std::string& id) {
    hub_.Record(kService, "SetUserId", "an id of " + std::to_string(id.size()) + " characters",
                "set");
}

void LocalAnalytics::SetSessionTimeout(double seconds) {
    sessionTimeout_ = seconds;
    hub_.Record(kService, "SetSessionTimeout", CallText::Seconds(seconds), "set");
}

void LocalAnalytics::GetAnalyticsInstanceId(engine::Object* owner, IdDone done) {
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

void LocalAnalytics::GetInstallationId(engine::Object* owner, IdDone done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "GetInstallationId");
    const ServiceResult result = ResultOf(behaviour);
    const std::string id = result.ok ? std::string("local-installation") : std::string();
    hub_.Post(
        kService, "GetInstallationId", "", behaviour.latency, owner,
        {[result] { return result.ok ? std::string("an id") : CallText::Failed(result.error); },
         [done = std::move(done), result, id] {
             if (done) done(result, id);
         }});
}

}  // namespace services
