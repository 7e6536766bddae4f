/*
 * Holds a run-time mesh as a collision shape and chooses between its raw surface and its convex
 * hull. The setters store a new value and report a shape change; PhysicsSystem calls PrepareShape
 * before it adds the collider to the physics world, and the kind is chosen there.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

MeshCollider::MeshCollider() {
    shape().kind = detail::ShapeKind::TriangleMesh;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    // Compares pointers, so an equal mesh held by another object still counts as a change.
    if (shape().mesh == mesh) return;
    shape().mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = std::move(vertices);
    mesh->triangles = std::move(triangles);
    SetSharedMesh(std::move(mesh));
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::PrepareShape() {
    bool surface = !convex_;
    if (surface && (isTrigger() || (attachedRigidbody() && !attachedRigidbody()->isKinematic()))) {
        if (!warned_) {
            Log::Warning("MeshCollider on '" + name() +
                         "': a trigger or a moving body needs a convex mesh; using its hull");
            warned_ = true;
        }
        // Only the local choice changes. convex_ keeps the setting, so the surface returns once
        // the body is kinematic and the shape is prepared again.
        surface = false;
    }
    shape().kind = surface ? detail::ShapeKind::TriangleMesh : detail::ShapeKind::ConvexMesh;
}

void MeshCollider::Reflect(Fields& f) {
    Collider::Reflect(f);
    f.Property(
        "convex", [this] { return convex(); }, [this](bool v) { SetConvex(v); });
}

LUMORA_REGISTER_COMPONENT(engine::MeshCollider);

}  // namespace engine
