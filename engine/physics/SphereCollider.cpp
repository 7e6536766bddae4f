/*
 * Keeps a sphere's radius in the shape description held by Collider and calls ShapeChanged() only
 * when it differs.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

SphereCollider::SphereCollider() {
    shape().kind = detail::ShapeKind::Sphere;
    shape().radius = 0.5f;
}

void SphereCollider::SetRadius(float radius) {
    // The sign is dropped before comparing, so -0.5 on a radius of 0.5 counts as no change.
    radius = std::abs(radius);
    if (shape().radius == radius) return;
    shape().radius = radius;
    ShapeChanged();
}

void SphereCollider::Reflect(Fields& f) {
    Collider::Reflect(f);
    f.Property(
        "radius", [this] { return radius(); }, [this](float v) { SetRadius(v); });
}

LUMORA_REGISTER_COMPONENT(engine::SphereCollider);

}  // namespace engine
