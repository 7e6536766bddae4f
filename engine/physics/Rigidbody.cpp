/*
 * Keeps a body's settings and pending forces in proxy_, and uses system_ to choose between the
 * live simulation and values held outside it. While system_ is set, velocities and pose are read
 * from the physics world; otherwise velocities come from the fields and the pose from the
 * transform. Forces gather in the proxy, while impulses go straight to the world or into the
 * stored velocity. Enabling adds the body to PhysicsSystem; disabling or destroying it takes it
 * out.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Rigidbody::Rigidbody() {
    proxy_.owner = this;
}

Rigidbody::~Rigidbody() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    if (GameObject* go = gameObject()) go->world()->GetSystem<PhysicsSystem>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody::Reflect(Fields& f) {
    // Values written by name go through the setters, so they meet the same checks and change
    // notices as calls from code.
    f.Property(
        "mass", [this] { return mass(); }, [this](float v) { SetMass(v); });
    f.Property(
        "drag", [this] { return drag(); }, [this](float v) { SetDrag(v); });
    f.Property(
        "angularDrag", [this] { return angularDrag(); }, [this](float v) { SetAngularDrag(v); });
    f.Property(
        "useGravity", [this] { return useGravity(); }, [this](bool v) { SetUseGravity(v); });
    f.Property(
        "isKinematic", [this] { return isKinematic(); }, [this](bool v) { SetIsKinematic(v); });
    f.Property(
        "constraints", [this] { return constraints(); },
        [this](RigidbodyConstraints v) { SetConstraints(v); });
}

// Passes on changes of mass, kinematic state and constraints. Outside the simulation the new value
// simply stays in the proxy.
void Rigidbody::Changed() {
    if (system_) system_->BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation, the first test refuses NaN along with zero and negative masses; the
    // second refuses infinity.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody on '" + name() + "': mass " + std::to_string(mass) +
                     " refused; it must be above zero");
        return;
    }
    if (proxy_.mass == mass) return;
    proxy_.mass = mass;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    // A negative, infinite or NaN drag is stored as 0, so -2 gives 0 without a warning.
    proxy_.drag = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    proxy_.angularDrag = std::isfinite(angularDrag) ? std::max(angularDrag, 0.0f) : 0.0f;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (proxy_.useGravity == useGravity) return;
    proxy_.useGravity = useGravity;
    // A sleeping body would not start to fall by itself. Turning gravity off wakes nothing.
    if (useGravity) WakeUp();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (proxy_.isKinematic == isKinematic) return;
    proxy_.isKinematic = isKinematic;
    // Both directions clear the stored velocities; setting the value it already has returns above
    // and keeps them.
    velocity_ = Vector3(0);
    angularVelocity_ = Vector3(0);
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Drops bits outside FreezeAll (126) so the rest fits in one byte: 129, which is bits 0 and 7,
    // becomes 0.
    auto bits = std::uint8_t(int(constraints) & int(RigidbodyConstraints::FreezeAll));
    if (proxy_.constraints == bits) return;
    proxy_.constraints = bits;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    return system_ ? system_->world().velocity(proxy_) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!Finite(velocity)) {
        Log::Warning("Rigidbody on '" + name() + "': velocity refused, not a finite vector");
        return;
    }
    // The field is written in both cases, though velocity() reads the world's value while the body
    // is simulated.
    velocity_ = velocity;
    if (system_) system_->world().SetVelocity(proxy_, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    return system_ ? system_->world().angularVelocity(proxy_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!Finite(angularVelocity)) {
        Log::Warning("Rigidbody on '" + name() + "': angular velocity refused, not finite");
        return;
    }
    angularVelocity_ = angularVelocity;
    if (system_) system_->world().SetAngularVelocity(proxy_, angularVelocity);
}

Vector3 Rigidbody::position() const {
    if (!system_) return transform() ? transform()->position() : Vector3(0);
    Vector3 p;
    Quaternion q;
    system_->world().ReadBodyPose(proxy_, p, q);
    return p;
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (!Finite(position)) return;
    // TeleportBody is given no pose, so the transform must hold the new position before the call.
    if (Transform* t = transform()) t->SetPosition(position);
    if (system_) system_->TeleportBody(*this);
}

Quaternion Rigidbody::rotation() const {
    if (!system_) return transform() ? transform()->rotation() : Quaternion(1, 0, 0, 0);
    Vector3 p;
    Quaternion q;
    system_->world().ReadBodyPose(proxy_, p, q);
    return q;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (Transform* t = transform()) t->SetRotation(glm::normalize(rotation));
    if (system_) system_->TeleportBody(*this);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) return;
    // The target is a whole pose, so the first Move call fills the other half from the current
    // pose. While the flag stays set, a later call replaces only its own half, and MovePosition
    // and MoveRotation can come in either order.
    if (!proxy_.hasMoveTarget) proxy_.moveRotation = rotation();
    proxy_.movePosition = position;
    proxy_.hasMoveTarget = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!proxy_.hasMoveTarget) proxy_.movePosition = position();
    proxy_.moveRotation = glm::normalize(rotation);
    proxy_.hasMoveTarget = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (system_) return system_->world().worldCenterOfMass(proxy_);
    return position();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force) || proxy_.isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            proxy_.force += force;
            break;
        case ForceMode::Acceleration:
            // Scaling by mass cancels the division by mass in the motion: acceleration 3 on mass 2
            // adds force 6.
            proxy_.force += force * proxy_.mass;
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            if (system_) {
                system_->world().AddImpulse(proxy_, force, mode == ForceMode::VelocityChange);
            } else {
                // With mass 2, an Impulse of 6 adds 3 to the stored velocity, while a
                // VelocityChange of 6 adds 6.
                velocity_ += mode == ForceMode::Impulse ? force / proxy_.mass : force;
            }
            return;
    }
    // A zero force does not wake the body, so calling this every step with nothing to apply still
    // lets it sleep.
    if (system_ && glm::dot(force, force) > 0) system_->world().WakeUp(proxy_);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Finite(torque) || proxy_.isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            proxy_.torque += torque;
            break;
        case ForceMode::Acceleration:
            // Turning angular acceleration into torque takes the inertia, not just the mass, so it
            // gathers in a field of its own.
            proxy_.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            if (system_) {
                system_->world().AddAngularImpulse(proxy_, torque,
                                                   mode == ForceMode::VelocityChange);
            } else if (mode == ForceMode::VelocityChange) {
                // An Impulse has no effect outside the simulation, since turning it into spin
                // would need the inertia.
                angularVelocity_ += torque;
            }
            return;
    }
    if (system_ && glm::dot(torque, torque) > 0) system_->world().WakeUp(proxy_);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!Finite(force) || !Finite(position)) return;
    AddForce(force, mode);
    // An arm of (1, 0, 0) and a force of (0, 10, 0) give a torque of (0, 0, 10); a force at the
    // centre of mass gives none.
    Vector3 arm = position - worldCenterOfMass();
    AddTorque(glm::cross(arm, force), mode);
}

bool Rigidbody::IsSleeping() const {
    return system_ && system_->world().IsSleeping(proxy_);
}

void Rigidbody::Sleep() {
    if (system_) system_->world().Sleep(proxy_);
}

void Rigidbody::WakeUp() {
    if (system_) system_->world().WakeUp(proxy_);
}

LUMORA_REGISTER_COMPONENT(engine::Rigidbody);

}  // namespace engine
