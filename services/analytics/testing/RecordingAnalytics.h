// Test doubles of the cloud analytics platform and the attribution SDK: every call is kept for
// the test to read; the cloud is ready at once unless the test says otherwise, and ids are the
// test's. Completions are answered at once (in the call), so a test needs no frames.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/Analytics.h"
#include "services/attribution/Attribution.h"
#include "services/device/Device.h"

namespace services::testing {

class RecordingAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<EventParam> params;

        // The parameter's value; a default value when the event has no such parameter.
        const EventParam* Find(const std::string& param) const;
        std::string Text(const std::string& param) const;
        long long Whole(const std::string& param) const;
        double Number(const std::string& param) const;
    };

    // The dependency check's answer.
    bool dependenciesAvailable = true;
    std::string installationId = "test-installation";
    std::string instanceId = "test-instance";

    void CheckAndFixDependencies(engine::Object* owner, Done done) override;
    bool cloudReady() const override { return ready; }
    void LogEvent(const std::string& name, const std::vector<EventParam>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override { userIds.push_back(id); }
    void SetSessionTimeout(double seconds) override { sessionTimeout = seconds; }
    void GetAnalyticsInstanceId(engine::Object* owner, IdDone done) override;
    void GetInstallationId(engine::Object* owner, IdDone done) override;

    // The names of the events logged, in order.
    std::vector<std::string> Names() const;
    // The last event of that name; null when none.
    const Event* Last(const std::string& name) const;

    bool ready = false;
    std::vector<Event> events;  // every LogEvent, ready or not
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::string> userIds;
    double sessionTimeout = 0;
};

class RecordingAttribution final : public IAttribution {
public:
    std::string name = "TestAttribution";
    std::string attributionId = "test-attribution-id";

    std::string sdkName() const override { return name; }
    void SetIsDebug(bool debug) override { isDebug = debug; }
    void InitSdk(const std::string& key, const std::string& id, engine::Object*,
                 AttributionCallbacks given) override;
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void StartSdk() override { isStarted = initialised; }
    bool started() const override { return isStarted; }
    void StartAdRevenue() override { adRevenueStarted = true; }
    void LogAdRevenue(const AdRevenueRecord& record) override { revenues.push_back(record); }
    std::string GetAttributionId() const override { return attributionId; }

    bool isDebug = false;
    bool initialised = false;
    bool isStarted = false;
    bool adRevenueStarted = false;
    std::string devKey;
    std::string appId;
    std::string customerUserId;
    AttributionCallbacks callbacks;
    std::vector<AdRevenueRecord> revenues;
};

class FixedDevice final : public IDevice {
public:
    std::string uniqueIdentifier = "test-device";
    std::string appVersion = "1.2.3";

    std::string UniqueIdentifier() const override { return uniqueIdentifier; }
    std::string AppVersion() const override { return appVersion; }
};

}  // namespace services::testing
