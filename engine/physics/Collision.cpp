/*
 * Finds the other side's body, object and transform from its collider at each call, giving null
 * all the way down when there is no collider.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, std::vector<ContactPoint> contacts,
                     const Vector3& relativeVelocity, const Vector3& impulse)
    : collider_(other),
      contacts_(std::move(contacts)),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse) {}

Rigidbody* Collision::rigidbody() const {
    return collider_ ? collider_->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    // A collider on a child object of a car's body thus reports the car, not the child.
    if (Rigidbody* rb = rigidbody()) return rb->gameObject();
    return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // The check comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= contactCount()) return {};
    return contacts_[std::size_t(index)];
}

}  // namespace engine
