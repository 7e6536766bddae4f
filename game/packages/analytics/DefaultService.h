// The debug sink: one engine-log line per report. Lines that carry ids (the user id, the
// service-id event with the device ids, a GUID given as a user property or a custom value) are
// written only when asked, which a debug build does and an optimised build does not: the engine
// log of a shipped game may end up in bug reports.
#pragma once

#include "game/packages/analytics/BaseServiceLogger.h"

namespace services {
class IDevice;
}

namespace vantor::analytics {

class DefaultService final : public BaseServiceLogger {
public:
#ifdef NDEBUG
    static constexpr bool kWriteIdsByDefault = false;
#else
    static constexpr bool kWriteIdsByDefault = true;
#endif
    // The parameter of its install id in the service-id event.
    static constexpr const char* DeviceIdParam = "device_id";

    explicit DefaultService(services::IDevice& device, bool writeIds = kWriteIdsByDefault);

    bool writeIds() const {
        return writeIds_;
    }

    // The device's unique identifier.
    void GetInstallId(InstallIdDone done) override;
    bool SubscribeProgress(const ProgressParam& progress,
                           const std::vector<ExtraParam>& extras) override;
    bool SubscribeResource(const ResourceParam& resource,
                           const std::vector<ExtraParam>& extras) override;
    bool SubscribeAds(const AdsParam& ads, const std::vector<ExtraParam>& extras) override;
    bool SubscribeCustom(const CustomParam& custom, bool isLower) override;
    bool SubscribeUserProperties(const std::pair<std::string, std::string>& property) override;
    bool SubscribeTutorial(const TutorialParam& tutorial,
                           const std::vector<ExtraParam>& extras) override;
    bool SetUserId(const std::string& id) override;

private:
    services::IDevice& device_;
    bool writeIds_;
};

}  // namespace vantor::analytics
