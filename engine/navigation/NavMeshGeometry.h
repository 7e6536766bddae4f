// The triangles a navigation mesh is baked from, in world space, each with its area
// (NavMeshArea). Shapes are added as closed surfaces facing outward, meshes as authored.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

namespace engine {

class NavMeshGeometry {
public:
    bool empty() const { return areas_.empty(); }
    int triangleCount() const { return int(areas_.size()); }
    int vertexCount() const { return int(vertices_.size() / 3); }
    // x, y, z per vertex.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<std::uint8_t>& areas() const { return areas_; }
    // World bounds of every vertex (zero when empty).
    const Bounds& bounds() const { return bounds_; }

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area);
    // Triangles of `mesh`-space vertices placed by `toWorld`; a mirroring matrix keeps the faces'
    // sides. Triangles with an index outside the vertices are skipped.
    void AddMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                 const Matrix4x4& toWorld, int area);
    // A box of `size` around `center`, both in the space `toWorld` places.
    void AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size, int area);
    void AddSphere(const Vector3& center, float radius, int area);
    // A capsule `height` long end to end along `axis` (a unit vector) through `center`.
    void AddCapsule(const Vector3& center, const Vector3& axis, float radius, float height,
                    int area);

private:
    int AddVertex(const Vector3& v);
    // Adds a triangle of a convex shape, wound so its front faces away from `inside`.
    void AddOutward(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside,
                    int area);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<std::uint8_t> areas_;
    Bounds bounds_;
};

}  // namespace engine
