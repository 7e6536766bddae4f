/*
 * Push clears the body's motion and then applies one impulse, so repeated pushes do not add up.
 * Awake looks up the object's own body if none is set; with none found, Push does nothing.
 */
#include "game/gameplay/misc/PushPhysicsHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void PushPhysicsHelper::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void PushPhysicsHelper::Push(const engine::Vector3& direction) {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    body->SetVelocity(engine::VectorMath::zero);
    body->SetAngularVelocity(engine::VectorMath::zero);
    // The direction is not normalized, so its length counts: (0, 0, 2) with force 3 gives (0, 0,
    // 6).
    body->AddForce(direction * force, engine::ForceMode::Impulse);
}

void PushPhysicsHelper::PushForward() {
    Push(transform()->forward());
}

void PushPhysicsHelper::Reflect(engine::Fields& f) {
    f("rb", rb)("force", force);
}

LUMORA_REGISTER_COMPONENT(game::PushPhysicsHelper);
LUMORA_REGISTER_OPERATION(game::PushPhysicsHelper, Push);
LUMORA_REGISTER_OPERATION(game::PushPhysicsHelper, PushForward);

}  // namespace game
