// What a ray cast, sphere cast or sweep found.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Ref<Collider> colliderRef;

    Collider* collider() const { return colliderRef.get(); }
    // The collider's attached rigid body, if any.
    Rigidbody* rigidbody() const;
    // The rigid body's transform when there is one, else the collider's.
    Transform* transform() const;
};

}  // namespace engine
