// Stops a body where it is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ResetPhysicsVelocityHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;

    void ResetVelocity();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
