// The billboard-ad SDK of a desktop: it starts and keeps the camera it is given, and records both.
#pragma once

#include "engine/core/Ref.h"
#include "services/ads/BillboardAds.h"

namespace engine {
class Camera;
}

namespace services {

class ServiceHub;

class LocalBillboardAds final : public IBillboardAds {
public:
    static constexpr const char* kService = "billboardAds";

    explicit LocalBillboardAds(ServiceHub& hub) : hub_(hub) {}

    void Initialize() override;
    bool initialized() const override { return initialized_; }
    void SetCamera(engine::Camera* camera) override;
    engine::Camera* camera() const { return camera_.get(); }

private:
    ServiceHub& hub_;
    bool initialized_ = false;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace services
