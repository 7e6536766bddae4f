// The attribution SDK of a desktop: it starts with whatever key the settings hold (an empty key
// starts it too, logged as "devKey not set"; a key never shows in clear). Each start answers its
// conversion callback after the settings' latency (call "ConversionData") with an organic
// install, or with the settings' failure; dropped when the owner given to InitSdk is gone. Its
// id of this device is made once and kept in the preference store. Every ad-revenue record is in
// the call log.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "services/attribution/Attribution.h"
#include "services/core/KeptId.h"

namespace services {

class ServiceHub;

class LocalAttribution final : public IAttribution {
public:
    static constexpr const char* kService = "attribution";
    static constexpr const char* kSdkName = "LocalAttribution";
    // The preference key of the SDK's id of this device, made once.
    static constexpr const char* kIdKey = "services.attribution.id";
    // What a desktop install is: nobody sent the player here.
    static constexpr const char* kOrganicInstall = R"({"origin":"organic","channel":"none"})";

    explicit LocalAttribution(ServiceHub& hub);

    std::string sdkName() const override { return kSdkName; }
    void SetIsDebug(bool debug) override;
    void InitSdk(const std::string& devKey, const std::string& appId, engine::Object* owner,
                 AttributionCallbacks callbacks) override;
    void SetCustomerUserId(const std::string& id) override;
    void StartSdk() override;
    bool started() const override { return started_; }
    void StartAdRevenue() override;
    void LogAdRevenue(const AdRevenueRecord& record) override;
    std::string GetAttributionId() const override;

private:
    ServiceHub& hub_;
    bool initialised_ = false;
    bool started_ = false;
    // The callbacks' owner; `hasOwner` tells a gone owner from none given.
    engine::Ref<engine::Object> owner_;
    bool hasOwner_ = false;
    AttributionCallbacks callbacks_;
    mutable KeptId id_;
};

}  // namespace services
