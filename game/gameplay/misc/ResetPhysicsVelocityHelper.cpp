/*
 * Clears both the linear and the angular velocity of the referenced body, leaving its position and
 * rotation alone; without a body it does nothing. Later forces can set it moving again.
 */
#include "game/gameplay/misc/ResetPhysicsVelocityHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ResetPhysicsVelocityHelper::ResetVelocity() {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    body->SetVelocity(engine::VectorMath::zero);
    body->SetAngularVelocity(engine::VectorMath::zero);
}

void ResetPhysicsVelocityHelper::Reflect(engine::Fields& f) {
    f("rb", rb);
}

LUMORA_REGISTER_COMPONENT(game::ResetPhysicsVelocityHelper);
LUMORA_REGISTER_OPERATION(game::ResetPhysicsVelocityHelper, ResetVelocity);

}  // namespace game
