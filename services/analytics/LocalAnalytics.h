// The cloud analytics platform of a desktop: the dependency check answers after the settings'
// latency with the settings' success or failure. Until it succeeded every event, user property
// and user id is refused; afterwards each one the cloud takes is written as a line of
// analytics.jsonl in the data folder (AnalyticsJournal) and recorded in the call log. Without a
// data folder only the call log has them; a journal that cannot be written is reported once in
// the engine log, in every answer it concerns, and the game goes on.
#pragma once

#include <string>
#include <vector>

#include "services/analytics/Analytics.h"
#include "services/core/KeptId.h"

namespace services {

class ServiceHub;

class LocalAnalytics final : public IAnalytics {
public:
    static constexpr const char* kService = "analytics";
    // The preference key of the installation id, made once.
    static constexpr const char* kInstallationIdKey = "services.analytics.installationId";

    explicit LocalAnalytics(ServiceHub& hub);

    void CheckAndFixDependencies(engine::Object* owner, Done done) override;
    bool cloudReady() const override { return cloudReady_; }
    void LogEvent(const std::string& name, const std::vector<EventParam>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(double seconds) override;
    void GetAnalyticsInstanceId(engine::Object* owner, IdDone done) override;
    void GetInstallationId(engine::Object* owner, IdDone done) override;

    double sessionTimeout() const { return sessionTimeout_; }
    // "name {param: value, ...}", as the call log shows an event.
    static std::string Describe(const std::string& name, const std::vector<EventParam>& params);

private:
    // Records a call the cloud takes at once: refused before it is ready, failed as the
    // settings say, otherwise `line()` goes to the journal and the answer is `accepted`.
    template <class Line>
    void Take(const char* call, std::string arguments, const char* accepted, Line line);
    // Appends a line to the journal; the note for the answer when that failed.
    std::string Journal(const std::string& line);

    ServiceHub& hub_;
    bool cloudReady_ = false;
    double sessionTimeout_ = 0;
    bool journalErrorLogged_ = false;
    KeptId installationId_;
};

}  // namespace services
