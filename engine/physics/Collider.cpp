/*
 * Keeps a collider's proxy, the record the physics system works from, in step with the component's
 * properties. Enabling hands the collider to its world's PhysicsSystem; disabling or destroying
 * takes it out again. In between, `system_` decides what a call can do: setters store their value
 * either way, but pass a shape change on just while it is set. Queries read the transform at the
 * time of the call, so they follow an object that has moved since the last step.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

detail::MaterialData ToData(const PhysicMaterial& m) {
    detail::MaterialData d;
    d.dynamicFriction = m.dynamicFriction;
    d.staticFriction = m.staticFriction;
    d.bounciness = m.bounciness;
    d.frictionCombine = m.frictionCombine;
    d.bounceCombine = m.bounceCombine;
    return d;
}

}  // namespace

Collider::Collider() {
    proxy_.owner = this;
}

Collider::~Collider() {
    // A collider can be destroyed while still registered, so it leaves the system here too. The
    // extra argument sets this removal apart from the one in OnDisable.
    if (system_) system_->RemoveCollider(*this, true);
}

void Collider::OnEnable() {
    if (GameObject* go = gameObject()) go->world()->GetSystem<PhysicsSystem>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (system_) system_->RemoveCollider(*this);
}

void Collider::Reflect(Fields& f) {
    // Writes go through the setters, so a value set through a field reaches the proxy and the
    // physics world as one set from code does.
    f.Property(
        "isTrigger", [this] { return isTrigger(); }, [this](bool v) { SetIsTrigger(v); });
    f.Property(
        "center", [this] { return center(); }, [this](const Vector3& v) { SetCenter(v); });
    f.Property(
        "material", [this] { return material_; },
        [this](const PhysicMaterial& m) { SetMaterial(m); });
}

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again returns early, which spares a rebuild.
    if (proxy_.isTrigger == isTrigger) return;
    proxy_.isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    if (proxy_.desc.center == center) return;
    proxy_.desc.center = center;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    // Read by each new contact point; nothing to rebuild.
    material_ = material;
    proxy_.material = ToData(material);
}

void Collider::ShapeChanged() {
    if (system_) system_->ColliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The cast relies on a body proxy's `owner` being a Rigidbody.
    return proxy_.body ? static_cast<Rigidbody*>(proxy_.body->owner) : nullptr;
}

Bounds Collider::bounds() const {
    if (!system_ || !transform()) return Bounds();
    Transform* t = transform();
    // Upright colliders drop the transform's rotation: a controller on an object tilted by 30
    // degrees still gets the bounds of a vertical capsule. ClosestPoint makes the same choice, so
    // the two agree.
    Quaternion rotation = upright() ? Quaternion(1, 0, 0, 0) : t->rotation();
    Vector3 min, max;
    if (!detail::ShapeBounds(proxy_.desc, proxy_.built, proxy_.scale, t->position(), rotation, min,
                             max)) {
        return Bounds();
    }
    return Bounds::MinMax(min, max);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    Transform* t = transform();
    if (!t) return position;
    return ClosestPointAt(position, t->position(),
                          upright() ? Quaternion(1, 0, 0, 0) : t->rotation());
}

Vector3 Collider::ClosestPointAt(const Vector3& point, const Vector3& position,
                                 const Quaternion& rotation) const {
    if (!system_ || !proxy_.built.shape) {
        Log::Warning("ClosestPoint: the collider of '" + name() + "' is not in the physics world");
        return point;
    }
    return detail::ClosestPointOnShape(proxy_.desc, proxy_.built, proxy_.scale, position, rotation,
                                       point);
}

}  // namespace engine
