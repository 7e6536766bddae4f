// Turns an object as the main camera is, when asked (the planting icons when they show).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class LookAtCameraManual : public engine::Behaviour {
public:
    void FaceCamera();

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
