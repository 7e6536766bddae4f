// Reports hard knocks: a collision with an object of the authored layers while its own body
// moves at least `minVelocity` (a ball hitting a vase, a thrown cup).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {

class CheckCollisionForceHelper : public engine::Behaviour {
public:
    // Left empty, the object's own body.
    engine::Ref<engine::Rigidbody> rb;
    float minVelocity = 1;
    engine::Slot<const engine::Collision&> onCollide;
    // The other collider's point nearest to this object.
    engine::Slot<engine::Vector3> onCollideClosest;
    int collisionLayerMask = 0;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
