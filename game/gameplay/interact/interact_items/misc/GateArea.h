// The garden gate's two wings, swung open or shut at once (the house manager holds the gate).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class GateArea : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    // Local Euler angles, degrees.
    engine::Vector3 leftDoorOpen{0, 0, 0};
    engine::Vector3 leftDoorClose{0, 0, 0};
    engine::Vector3 rightDoorOpen{0, 0, 0};
    engine::Vector3 rightDoorClose{0, 0, 0};

    void OpenGate();
    void CloseGate();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
