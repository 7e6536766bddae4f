/*
 * Answers analytics calls on the desktop with results taken from the hub's configured behaviours.
 * Calls with a completion settle their result when made and hand Post two functions, one giving
 * the log text and one calling the caller back. Events, user properties and user ids go through
 * Take, which records the answer within the call. Both kinds share cloudReady_: a successful
 * dependency check sets it, nothing here clears it, and what is sent before then is refused, not
 * queued.
 */
#include "services/analytics/LocalAnalytics.h"

#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/core/CallText.h"
#include "services/core/DataFolder.h"
#include "services/core/ServiceHub.h"

namespace services {

namespace {

ServiceResult ResultOf(const CallBehaviour& behaviour) {
    return behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
}

}  // namespace

LocalAnalytics::LocalAnalytics(ServiceHub& hub)
    : hub_(hub), installationId_(kInstallationIdKey, engine::Guid::NewGuid, engine::Guid::IsGuid) {}

std::string LocalAnalytics::Describe(const std::string& name,
                                     const std::vector<EventParam>& params) {
    return AnalyticsJournal::EventText(name, params);
}

// Readiness changes in the posted function, not here, so an event logged while the answer is
// pending is still refused. That function captures this, so the object must live until it has run.
void LocalAnalytics::CheckAndFixDependencies(engine::Object* owner, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "CheckAndFixDependencies");
    // The failure is the reason the dependencies could not be fixed; the caller says what failed.
    const ServiceResult result = ResultOf(behaviour);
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

// Empty means either that the line was written or that there is no data folder. A failure gives
// text starting with a semicolon, because Take joins it to the accepted word: "sent; not written
// to analytics.jsonl: " and the system's reason.
std::string LocalAnalytics::Journal(const std::string& line) {
    const std::filesystem::path folder = DataFolder();
    if (folder.empty()) return {};
    const std::filesystem::path file = AnalyticsJournal::FileIn(folder);
    std::string why;
    if (AnalyticsJournal::Append(file, line, &why)) return {};
    // The flag is never reset, so a later failure with another cause shows only in the recorded
    // answers.
    if (!journalErrorLogged_) {
        journalErrorLogged_ = true;
        engine::Log::Error("[Analytics] " + file.string() + " cannot be written (" + why +
                           "); analytics events are kept in the services log only");
    }
    return std::string("; not written to ") + AnalyticsJournal::kFileName + ": " + why;
}

// `line` is a function so that the time is taken and the JSON built only for an accepted call. It
// runs before Take returns, which lets the callers capture their parameters by reference.
template <class Line>
void LocalAnalytics::Take(const char* call, std::string arguments, const char* accepted,
                          Line line) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, call);
    std::string answer;
    // Readiness is tested first: a call that is both too early and set to fail reads as refused.
    if (!cloudReady_) {
        answer = "refused: the cloud platform is not ready";
    } else if (!behaviour.succeed) {
        answer = CallText::Failed(behaviour.error);
    } else {
        answer = accepted + Journal(line(engine::DateTime::UtcNow()));
    }
    hub_.Record(kService, call, std::move(arguments), std::move(answer));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParam>& params) {
    Take("LogEvent", Describe(name, params), "sent",
         [&](engine::DateTime now) { return AnalyticsJournal::EventLine(now, name, params); });
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Take("SetUserProperty", name + " " + CallText::Quoted(value), "set", [&](engine::DateTime now) {
        return AnalyticsJournal::UserPropertyLine(now, name, value);
    });
}

// Only the journal line holds the id itself; for a 36-character id the call log reads "an id of 36
// characters".
void LocalAnalytics::SetUserId(const std::string& id) {
    // The id names the player: the log tells only that one was set.
    Take("SetUserId", "an id of " + std::to_string(id.size()) + " characters", "set",
         [&](engine::DateTime now) { return AnalyticsJournal::UserIdLine(now, id); });
}

// Takes effect before the cloud is ready too, and asks the hub for no behaviour, so it cannot be
// set to fail.
void LocalAnalytics::SetSessionTimeout(double seconds) {
    sessionTimeout_ = seconds;
    hub_.Record(kService, "SetSessionTimeout", CallText::Seconds(seconds), "set");
}

void LocalAnalytics::GetAnalyticsInstanceId(engine::Object* owner, IdDone done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "GetAnalyticsInstanceId");
    ServiceResult result = ResultOf(behaviour);
    // Readiness counts as it is at the call: a dependency check that succeeds during the latency
    // does not turn this failure into an id. A configured failure keeps its own error text.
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

// Needs no ready cloud, unlike the instance id. When the call is set to fail, the kept id is not
// asked for and the completion gets an empty string.
void LocalAnalytics::GetInstallationId(engine::Object* owner, IdDone done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "GetInstallationId");
    const ServiceResult result = ResultOf(behaviour);
    const std::string id = result.ok ? installationId_.Get() : std::string();
    hub_.Post(
        kService, "GetInstallationId", "", behaviour.latency, owner,
        {[result] { return result.ok ? std::string("an id") : CallText::Failed(result.error); },
         [done = std::move(done), result, id] {
             if (done) done(result, id);
         }});
}

}  // namespace services
