// A collision as one of the two colliders sees it: who the other is and how they touched.
// Valid for the length of the callback that receives it.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collision() = default;
    Collision(Collider* other, std::vector<ContactPoint> contacts, const Vector3& relativeVelocity,
              const Vector3& impulse);

    // The other collider and its attached rigid body.
    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const;
    // The other's rigid body object when it has one, else the other collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;

    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return int(contacts_.size()); }
    // Contact `index`, or a default point when out of range.
    ContactPoint GetContact(int index) const;
    // The other's velocity relative to this one's, before the step.
    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    // Total impulse that pushed this one away from the other during the step.
    const Vector3& impulse() const { return impulse_; }

private:
    Collider* collider_ = nullptr;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_{0, 0, 0};
    Vector3 impulse_{0, 0, 0};
};

}  // namespace engine
