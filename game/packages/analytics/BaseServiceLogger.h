// One sink of the analytics package: it turns the package's reports into events of its own
// platform. The service hands every report to each sink in turn.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/packages/analytics/AnalyticsTypes.h"
#include "services/core/ServiceResult.h"

namespace vantor::analytics {

// The completion of GetInstallId: the sink's id of this install as one parameter.
using InstallIdDone = std::function<void(const services::ServiceResult&, const ExtraParam&)>;

class BaseServiceLogger {
public:
    virtual ~BaseServiceLogger() = default;

    bool Initialized = false;

    // Starts the sink; the base sets Initialized and completes at once. A sink whose platform
    // cannot start completes with a failure.
    virtual void Initialize(services::Done done);
    virtual void GetInstallId(InstallIdDone done) = 0;

    // Each returns false when the report cannot be turned into an event (a value outside the
    // listed ones): the sink has logged why, and the service stops the delivery there.
    virtual bool SubscribeProgress(const ProgressParam& progress,
                                   const std::vector<ExtraParam>& extras) = 0;
    virtual bool SubscribeResource(const ResourceParam& resource,
                                   const std::vector<ExtraParam>& extras) = 0;
    virtual bool SubscribeAds(const AdsParam& ads, const std::vector<ExtraParam>& extras) = 0;
    // `isLower`: string values are lower-cased too (names always are).
    virtual bool SubscribeCustom(const CustomParam& custom, bool isLower) = 0;
    virtual bool SubscribeUserProperties(const std::pair<std::string, std::string>& property) = 0;
    virtual bool SubscribeTutorial(const TutorialParam& tutorial,
                                   const std::vector<ExtraParam>& extras) = 0;
    virtual bool SetUserId(const std::string& id) = 0;
};

}  // namespace vantor::analytics
