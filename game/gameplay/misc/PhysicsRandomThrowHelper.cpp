/*
 * Throw adds a random push and a fixed spin to the body, and End sets both its velocities to zero.
 * Neither does anything without a body.
 */
#include "game/gameplay/misc/PhysicsRandomThrowHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void PhysicsRandomThrowHelper::Throw() {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    // The axes are drawn independently: bounds of (-1, 2, -1) and (1, 4, 1) push sideways either
    // way but upwards by 2 to 4.
    const engine::Vector3 impulse(engine::Random::Range(minMoveForce.x, maxMoveForce.x),
                                  engine::Random::Range(minMoveForce.y, maxMoveForce.y),
                                  engine::Random::Range(minMoveForce.z, maxMoveForce.z));
    // The impulse adds to the motion the body already has, so throws without an End between them
    // build up.
    body->AddForce(impulse, engine::ForceMode::Impulse);
    body->AddTorque(engine::VectorMath::one, engine::ForceMode::Impulse);
}

void PhysicsRandomThrowHelper::End() {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    body->SetVelocity(engine::VectorMath::zero);
    body->SetAngularVelocity(engine::VectorMath::zero);
}

void PhysicsRandomThrowHelper::Reflect(engine::Fields& f) {
    f("rb", rb)("minMoveForce", minMoveForce)("maxMoveForce", maxMoveForce);
}

LUMORA_REGISTER_COMPONENT(game::PhysicsRandomThrowHelper);
LUMORA_REGISTER_OPERATION(game::PhysicsRandomThrowHelper, Throw);
LUMORA_REGISTER_OPERATION(game::PhysicsRandomThrowHelper, End);

}  // namespace game
