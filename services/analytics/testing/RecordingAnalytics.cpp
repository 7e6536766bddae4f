/*
 * Keeps analytics and attribution calls in public fields and gives tests lookups over the recorded
 * events. Text, Whole and Number build on Find, while Names and Last walk the event list in call
 * order. The lists only grow, so a reused object still shows earlier calls.
 */
#include "services/analytics/testing/RecordingAnalytics.h"

#include <utility>

namespace services::testing {

// With duplicate names the first parameter wins. The pointer leads into this event's own params
// and lasts only as long as they stay unchanged.
const EventParam* RecordingAnalytics::Event::Find(const std::string& param) const {
    for (const EventParam& p : params)
        if (p.name == param) return &p;
    return nullptr;
}

std::string RecordingAnalytics::Event::Text(const std::string& param) const {
    const EventParam* p = Find(param);
    const auto* text = p ? std::get_if<std::string>(&p->value) : nullptr;
    return text ? *text : std::string();
}

// Nothing is converted: a parameter stored as the double 3.0 reads 0 here, just as a whole 3 reads
// 0 through Number. Use Find to tell a real zero from a missing parameter.
long long RecordingAnalytics::Event::Whole(const std::string& param) const {
    const EventParam* p = Find(param);
    const auto* whole = p ? std::get_if<long long>(&p->value) : nullptr;
    return whole ? *whole : 0;
}

double RecordingAnalytics::Event::Number(const std::string& param) const {
    const EventParam* p = Find(param);
    const auto* number = p ? std::get_if<double>(&p->value) : nullptr;
    return number ? *number : 0;
}

void RecordingAnalytics::CheckAndFixDependencies(engine::Object*, Done done) {
    // Set before the completion runs, so code inside it already sees the new cloudReady().
    ready = dependenciesAvailable;
    if (done)
        done(ready ? ServiceResult::Success()
                   : ServiceResult::Failure("the dependencies are unresolved"));
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::vector<EventParam>& params) {
    events.push_back({name, params});
}

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties.emplace_back(name, value);
}

void RecordingAnalytics::GetAnalyticsInstanceId(engine::Object*, IdDone done) {
    if (done) done(ServiceResult::Success(), instanceId);
}

void RecordingAnalytics::GetInstallationId(engine::Object*, IdDone done) {
    if (done) done(ServiceResult::Success(), installationId);
}

std::vector<std::string> RecordingAnalytics::Names() const {
    std::vector<std::string> names;
    for (const Event& e : events)
        names.push_back(e.name);
    return names;
}

// Searches from the newest event back. A later LogEvent may move the vector's storage, so do not
// hold the pointer across one.
const RecordingAnalytics::Event* RecordingAnalytics::Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// The callbacks are only stored; a test calls them itself to play the SDK's answers. StartSdk
// reports started only after this has run.
void RecordingAttribution::InitSdk(const std::string& key, const std::string& id, engine::Object*,
                                   AttributionCallbacks given) {
    initialised = true;
    devKey = key;
    appId = id;
    callbacks = std::move(given);
}

}  // namespace services::testing
