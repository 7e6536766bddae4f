/*
 * Switches an object between frozen and free physics through its collider and rigid body. Awake
 * fills in references left unset, and each operation then fetches its component through Col or
 * Body. Those two warn and return null when the component is not there, so a call on an incomplete
 * object is logged and otherwise does nothing. Throw and Drop are built from the same small
 * setters.
 */
#include "game/utils/PhysicAgent.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using engine::Collider;
using engine::ForceMode;
using engine::Rigidbody;
using engine::Transform;
using engine::Vector3;

void PhysicAgent::Awake() {
    if (!col) col = GetComponent<Collider>();
    if (!rgBody) rgBody = GetComponent<Rigidbody>();
    if (!context) context = transform();
}

void PhysicAgent::Reflect(engine::Fields& f) {
    f("col", col)("rgBody", rgBody)("context", context);
}

// `operation` only names the caller in the warning; the caller still has to test the result.
Collider* PhysicAgent::Col(const char* operation) const {
    Collider* c = col.get();
    if (!c)
        engine::Log::Warning(std::string("PhysicAgent.") + operation + " on '" + name() +
                             "': no collider");
    return c;
}

Rigidbody* PhysicAgent::Body(const char* operation) const {
    Rigidbody* b = rgBody.get();
    if (!b)
        engine::Log::Warning(std::string("PhysicAgent.") + operation + " on '" + name() +
                             "': no rigid body");
    return b;
}

void PhysicAgent::SetColliderEnable(bool isEnable) {
    if (Collider* c = Col("SetColliderEnable")) c->SetEnabled(isEnable);
}

void PhysicAgent::SetTrigger(bool isTrigger) {
    if (Collider* c = Col("SetTrigger")) c->SetIsTrigger(isTrigger);
}

void PhysicAgent::SetKinematic(bool isKinematic) {
    if (Rigidbody* b = Body("SetKinematic")) b->SetIsKinematic(isKinematic);
}

void PhysicAgent::AddForce(const Vector3& force, ForceMode forceMode) {
    if (Rigidbody* b = Body("AddForce")) b->AddForce(force, forceMode);
}

void PhysicAgent::Throw(Transform* throwTrans, float forceIntensity, float extraYForceMultiply) {
    if (!throwTrans) {
        engine::Log::Warning("PhysicAgent.Throw on '" + name() + "': no throw point; dropped");
        Drop();
        return;
    }
    // The body has to be dynamic before the velocity is added, since a kinematic body does not
    // respond to forces.
    SetColliderEnable(true);
    SetKinematic(false);
    // With an intensity of 10 and a multiplier of 2, a throw point whose forward is (0, 0, 1) and
    // up is (0, 1, 0) adds (0, 2, 10).
    Vector3 change =
        throwTrans->forward() * forceIntensity + throwTrans->up() * extraYForceMultiply;
    AddForce(change, ForceMode::VelocityChange);
}

void PhysicAgent::Drop() {
    SetColliderEnable(true);
    SetKinematic(false);
}

LUMORA_REGISTER_COMPONENT(game::PhysicAgent);
LUMORA_REGISTER_OPERATION(game::PhysicAgent, SetColliderEnable);
LUMORA_REGISTER_OPERATION(game::PhysicAgent, SetTrigger);
LUMORA_REGISTER_OPERATION(game::PhysicAgent, SetKinematic);
LUMORA_REGISTER_OPERATION(game::PhysicAgent, Drop);

}  // namespace game
