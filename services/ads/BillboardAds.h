// The billboard-ad SDK: ads drawn onto surfaces of the 3D scene, seen through one camera.
#pragma once

namespace engine {
class Camera;
}

namespace services {

class IBillboardAds {
public:
    virtual ~IBillboardAds() = default;

    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    // The camera the SDK renders its surfaces for; null clears it.
    virtual void SetCamera(engine::Camera* camera) = 0;
};

}  // namespace services
