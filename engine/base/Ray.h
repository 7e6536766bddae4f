// A half-line: an origin and a unit direction.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(VectorMath::Normalized(direction_)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
