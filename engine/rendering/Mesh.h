// Triangle mesh data: authored primitives and meshes built at run time. Triangles wind clockwise
// seen from their front (the left-handed convention); the front-end converts.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
LUMORA_ENUM(PrimitiveType, Sphere, Capsule, Cylinder, Cube, Plane, Quad)

// How finely a round primitive is cut: coarse has half the rings and segments, for shapes seen
// small or only as a shadow. Flat primitives are the same at both.
enum class PrimitiveDetail { Full, Coarse };

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Setting the vertices recomputes the bounds. Attributes whose count no longer matches the
    // vertices are ignored by the front-end (normals, uvs, colours are optional).
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    // Indices in threes. Returns false and keeps the old triangles when the count is not a
    // multiple of three or an index is outside the vertices.
    bool SetTriangles(std::vector<int> triangles);
    void Clear();

    // Area-weighted vertex normals from the triangles (a vertex in no triangle gets up).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Unit primitives centred on the origin: cube 1 x 1 x 1, sphere diameter 1, capsule and
    // cylinder 2 tall and 1 wide along Y, plane 10 x 10 on XZ facing up, quad 1 x 1 on XY
    // facing -Z (towards a camera looking down +Z).
    static Mesh CreatePrimitive(PrimitiveType type, PrimitiveDetail detail = PrimitiveDetail::Full);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
