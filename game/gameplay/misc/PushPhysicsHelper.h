// Gives a body a fresh shove: whatever it was doing, it then moves along the push alone.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PushPhysicsHelper : public engine::Behaviour {
public:
    // Left empty, the object's own body.
    engine::Ref<engine::Rigidbody> rb;
    float force = 0;

    // Stops the body, then an impulse of direction x force.
    void Push(const engine::Vector3& direction);
    // The same along this object's forward axis.
    void PushForward();

    void Awake() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
