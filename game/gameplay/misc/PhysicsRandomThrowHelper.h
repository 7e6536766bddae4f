// Tosses a body in a random direction within authored bounds, spinning (a popped toy, a
// scattered ingredient), and stops it again.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PhysicsRandomThrowHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 minMoveForce{0, 0, 0};
    engine::Vector3 maxMoveForce{0, 0, 0};

    // An impulse with each axis uniform between the bounds, and a spin of (1, 1, 1).
    void Throw();
    // Stops the body.
    void End();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
