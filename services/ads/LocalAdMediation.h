// The ad mediation of a desktop: no network, so a load is answered after the settings'
// latency with the settings' success or failure. Loads before the SDK is initialised fail.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "services/ads/AdMediation.h"

namespace services {

class ServiceHub;

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr const char* kService = "ads";

    explicit LocalAdMediation(ServiceHub& hub) : hub_(hub) {}

    void Initialize(engine::Object* owner, Done done) override;
    bool initialized() const override { return initialized_; }
    void LoadInterstitial(engine::Object* owner, const std::string& unitId, Done done) override;
    void LoadRewarded(engine::Object* owner, const std::string& unitId, Done done) override;
    void CreateBanner(engine::Object* owner, const std::string& unitId, Done done) override;
    bool IsLoaded(const std::string& unitId) const override { return loaded_.count(unitId) > 0; }

private:
    void Load(std::string_view call, engine::Object* owner, const std::string& unitId, Done done,
              std::string loadedAnswer);

    ServiceHub& hub_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
};

}  // namespace services
