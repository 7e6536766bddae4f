// The physics switches of a carryable object behind a few operations: the pickable items freeze
// an item while it is held or pulled into place and let it go when it is put down or thrown.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class PhysicAgent : public engine::Behaviour {
public:
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::Rigidbody> rgBody;
    engine::Ref<engine::Transform> context;

    void SetColliderEnable(bool isEnable);
    void SetTrigger(bool isTrigger);
    void SetKinematic(bool isKinematic);
    void AddForce(const engine::Vector3& force, engine::ForceMode forceMode);
    // Collider on, body dynamic, then a change of velocity, whatever the mass, of
    // forward x forceIntensity + up x extraYForceMultiply of `throwTrans`, added to the velocity
    // the body has. Without a throw point the item is dropped instead, so it is not left frozen
    // in the air.
    void Throw(engine::Transform* throwTrans, float forceIntensity, float extraYForceMultiply);
    // Collider on, body dynamic: it falls from where it is with the velocity it has.
    void Drop();

    // References left empty take the collider, rigid body and transform of the own object.
    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Collider* Col(const char* operation) const;
    engine::Rigidbody* Body(const char* operation) const;
};

}  // namespace game
