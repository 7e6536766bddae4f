// Collects the vertices, normals, uvs and triangles of a mesh being built in code, winding each
// triangle to face the way it is told (clockwise seen from the front).
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Mesh.h"

namespace engine {

struct MeshBuilder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    // Leave out triangles of no area (where a surface meets an axis).
    bool dropFlat = false;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // Winds the triangle so that it faces `outward` (clockwise seen from there).
    void Tri(int a, int b, int c, const Vector3& outward) {
        const Vector3 f = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (dropFlat && glm::dot(f, f) <= 1e-24f) return;
        if (glm::dot(f, outward) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // a, b, c, d in order around the quad.
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        Tri(a, b, c, outward);
        Tri(a, c, d, outward);
    }
    Mesh Build(const char* name) {
        Mesh m;
        m.name = name;
        m.SetVertices(std::move(v));
        m.SetNormals(std::move(n));
        m.SetUVs(std::move(uv));
        m.SetTriangles(std::move(t));
        return m;
    }
};

}  // namespace engine
