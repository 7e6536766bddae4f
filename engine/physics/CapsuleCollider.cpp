/*
 * Keeps a capsule's radius, height and axis in the shared collider shape, starting upright. Each
 * setter cleans or checks its value, returns if nothing changed, and otherwise stores it before
 * calling ShapeChanged; reflected writes go through the same setters.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

CapsuleCollider::CapsuleCollider() {
    shape().kind = detail::ShapeKind::Capsule;
    shape().radius = 0.5f;
    shape().height = 2.0f;
    shape().direction = 1;
}

void CapsuleCollider::SetRadius(float radius) {
    // The sign is dropped before comparing, so setting -0.5 on a radius of 0.5 changes nothing.
    radius = std::abs(radius);
    if (shape().radius == radius) return;
    shape().radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height = std::abs(height);
    if (shape().height == height) return;
    shape().height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // A refused axis leaves the current one in place and does not trigger ShapeChanged.
    if (direction < 0 || direction > 2) {
        Log::Warning("CapsuleCollider: direction " + std::to_string(direction) +
                     " is not an axis (0 x, 1 y, 2 z) on '" + name() + "'");
        return;
    }
    if (shape().direction == direction) return;
    shape().direction = direction;
    ShapeChanged();
}

void CapsuleCollider::Reflect(Fields& f) {
    Collider::Reflect(f);
    f.Property(
        "radius", [this] { return radius(); }, [this](float v) { SetRadius(v); });
    f.Property(
        "height", [this] { return height(); }, [this](float v) { SetHeight(v); });
    f.Property(
        "direction", [this] { return direction(); }, [this](int v) { SetDirection(v); });
}

LUMORA_REGISTER_COMPONENT(engine::CapsuleCollider);

}  // namespace engine
