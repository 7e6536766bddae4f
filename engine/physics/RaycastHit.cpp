/*
 * Resolves a hit's body and transform on demand from its collider reference; a hit without a
 * collider gives null for both.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
