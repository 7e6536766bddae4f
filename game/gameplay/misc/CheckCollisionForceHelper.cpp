/*
 * Filters its object's collisions by the other object's layer and by its own body's speed, then
 * raises two slots in order: first the whole collision, then the nearest point on the other
 * collider.
 */
#include "game/gameplay/misc/CheckCollisionForceHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void CheckCollisionForceHelper::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void CheckCollisionForceHelper::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !engine::LayerMask{collisionLayerMask}.Contains(other->layer())) return;
    engine::Rigidbody* body = rb.get();
    // Only this body's velocity at the time of the call is measured, not the relative speed. With
    // minVelocity 1, a speed of 0.9 is dropped and exactly 1 passes; without a body nothing is
    // reported.
    if (!body || engine::VectorMath::Magnitude(body->velocity()) < minVelocity) return;
    onCollide.Invoke(collision);
    // A listener may have taken the other collider away.
    engine::Collider* otherCollider = collision.collider();
    if (!otherCollider || !otherCollider->alive()) return;
    onCollideClosest.Invoke(otherCollider->ClosestPoint(transform()->position()));
}

void CheckCollisionForceHelper::Reflect(engine::Fields& f) {
    f("rb", rb)("minVelocity", minVelocity)("onCollide", onCollide)(
        "onCollideClosest", onCollideClosest)("collisionLayerMask", collisionLayerMask);
}

LUMORA_REGISTER_COMPONENT(game::CheckCollisionForceHelper);

}  // namespace game
