/*
 * Keeps a box's size in the shared collider shape, starting as a unit cube. SetSize reports a
 * change only when the value differs, and writes through reflection take the same route.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

BoxCollider::BoxCollider() {
    shape().kind = detail::ShapeKind::Box;
    shape().size = Vector3(1, 1, 1);
}

void BoxCollider::SetSize(const Vector3& size) {
    if (shape().size == size) return;
    shape().size = size;
    ShapeChanged();
}

void BoxCollider::Reflect(Fields& f) {
    Collider::Reflect(f);
    f.Property(
        "size", [this] { return size(); }, [this](const Vector3& v) { SetSize(v); });
}

LUMORA_REGISTER_COMPONENT(engine::BoxCollider);

}  // namespace engine
