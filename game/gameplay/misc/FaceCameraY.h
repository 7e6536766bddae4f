// Turns an upright marker about the vertical axis to the main camera's heading, never tilting.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class FaceCameraY : public engine::Behaviour {
public:
    void Start() override;
    // After the camera moved in Update.
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
