// Keeps an object turned as the main camera is, from its start on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class LookAtCamera : public engine::Behaviour {
public:
    void Start() override;
    // After the camera moved in Update.
    void LateUpdate() override;

private:
    void Face();

    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
