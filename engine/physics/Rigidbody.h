// A body the simulation moves: the colliders on its object and its children (down to the next
// rigid body) make its shape, and its mass spreads over them by volume. Dynamic bodies write
// their pose to the transform after each step; kinematic ones follow the transform (or
// MovePosition/MoveRotation, which push what they meet) and ignore forces. It is in the
// simulation while enabled and active.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsProxies.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsSystem;

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return proxy_.mass; }
    // Masses at or below zero are refused with a warning.
    void SetMass(float mass);
    float drag() const { return proxy_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return proxy_.angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return proxy_.useGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return proxy_.isKinematic; }
    // Turning kinematic stops the body; turning dynamic starts it from rest.
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return RigidbodyConstraints(proxy_.constraints); }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& angularVelocity);

    // The body's pose; setting it moves the body (and its transform) at once.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body to a pose during the next step: kinematic bodies push what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // The centre of mass in world space.
    Vector3 worldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

    detail::BodyProxy& proxy() { return proxy_; }
    const detail::BodyProxy& proxy() const { return proxy_; }

private:
    friend class PhysicsSystem;
    void Changed();
    detail::BodyProxy proxy_;
    PhysicsSystem* system_ = nullptr;  // set while in the simulation
    // Kept while out of the simulation.
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
};

}  // namespace engine
