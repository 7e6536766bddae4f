// Keeps a flat sign (a label, an icon over an object) turned as the main camera is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class FaceCamera : public engine::Behaviour {
public:
    void Start() override;
    // After the camera moved in Update.
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
