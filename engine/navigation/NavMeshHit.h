// Where a query met the navigation mesh.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    float distance = 0;  // from the query point
    int mask = 0;        // area bit of the polygon found
    bool hit = false;
};

}  // namespace engine
