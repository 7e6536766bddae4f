// One point where two colliders touch, seen from one of them.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // from the other collider toward this one
    float separation = 0;     // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
