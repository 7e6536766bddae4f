// Base of the shapes objects collide with. A collider is in the physics world while it is
// enabled and its object is active; it follows its transform, scale included, and belongs to the
// nearest rigid body on its object or a parent. A trigger reports overlaps instead of colliding.
#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsProxies.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return proxy_.isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Centre of the shape in the object's local space.
    const Vector3& center() const { return proxy_.desc.center; }
    void SetCenter(const Vector3& center);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    Rigidbody* attachedRigidbody() const;
    // World bounds; empty (zero) while the collider is out of the physics world.
    Bounds bounds() const;
    // The collider's point nearest to `position` (itself when inside). A collider out of the
    // physics world answers `position` and logs a warning.
    Vector3 ClosestPoint(const Vector3& position) const;
    // The same with the collider placed at another pose.
    Vector3 ClosestPointAt(const Vector3& point, const Vector3& position,
                           const Quaternion& rotation) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

    // For the physics system.
    detail::ColliderProxy& proxy() { return proxy_; }
    const detail::ColliderProxy& proxy() const { return proxy_; }

protected:
    Collider();
    detail::ShapeDesc& shape() { return proxy_.desc; }
    const detail::ShapeDesc& shape() const { return proxy_.desc; }
    // Rebuilds the collider in the physics world after a change of its shape.
    void ShapeChanged();
    // How the collider sits in the world; a character controller stays upright.
    virtual bool upright() const { return false; }
    // Settles the shape just before it is built (attachment and trigger flag known).
    virtual void PrepareShape() {}
    PhysicsSystem* system() const { return system_; }

private:
    friend class PhysicsSystem;
    detail::ColliderProxy proxy_;
    PhysicMaterial material_;
    PhysicsSystem* system_ = nullptr;  // set while in the physics world
};

}  // namespace engine
