// Triangles a mesh collider is built from, in the collider object's local space.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct CollisionMesh {
    std::vector<Vector3> vertices;
    // Three vertex indices a triangle; front faces wind clockwise seen from the front. Triangles
    // with an index outside the vertices are skipped.
    std::vector<int> triangles;

    int triangleCount() const { return int(triangles.size() / 3); }
};

}  // namespace engine
