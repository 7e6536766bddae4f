/*
 * Stores mesh data and generates the primitives. CreatePrimitive picks the level of detail and
 * lays out vertices through Builder, using Face for flat sides, Revolve for round ones and Disc
 * for cylinder ends; Build then moves the arrays into a Mesh. Triangles are checked against the
 * vertices present at that moment, so vertices have to be set first.
 */
#include "engine/rendering/Mesh.h"

#include "engine/rendering/MeshBuilder.h"

#include <cmath>

namespace engine {

// Existing triangles and normals are left as they are. After setting fewer vertices, set new
// triangles before calling RecalculateNormals, which uses the indices without checking them.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) return false;
    const int count = vertexCount();
    // The whole list is checked before anything is stored, which is what keeps the old triangles
    // intact on failure. An empty list passes and leaves the mesh with no triangles.
    for (int index : triangles)
        if (index < 0 || index >= count) return false;
    triangles_ = std::move(triangles);
    return true;
}

// The name is kept.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is left unnormalised because its length is twice the triangle's area,
        // which gives larger triangles more weight in the sum. Corners (0,0,0), (0,0,1), (1,0,0)
        // give (0,1,0): length 1 for an area of 0.5.
        const Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (Vector3& n : sums) {
        const Vector3 unit = VectorMath::Normalized(n);
        // This also covers a vertex whose triangle normals cancel out, such as one shared by two
        // triangles back to back.
        n = unit == Vector3(0.0f) ? Vector3(0, 1, 0) : unit;
    }
    normals_ = std::move(sums);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box when
    // the mesh lies away from it. This needs at least one vertex, hence the early return.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::MinMax(lo, hi);
}

namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder : MeshBuilder {
    // A grid of (cols+1) x (rows+1) vertices over a face: origin + s*right + r*up.
    void Face(const Vector3& origin, const Vector3& right, const Vector3& up, const Vector3& normal,
              int cols, int rows) {
        // Indices are offset by the vertices already present, so several faces can go into one
        // builder.
        const int base = static_cast<int>(v.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                const float s = static_cast<float>(c) / cols, q = static_cast<float>(r) / rows;
                Add(origin + right * s + up * q, normal, {s, q});
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // A row holds cols + 1 vertices, so the vertex above i is i + cols + 1. For a
                // single cell the corners are 0, 1 below and 2, 3 above, giving triangles (0, 3,
                // 1) and (3, 0, 2) along the diagonal 0-3.
                const int i = base + r * (cols + 1) + c;
                Tri(i, i + cols + 2, i + 1, normal);
                Tri(i + cols + 2, i, i + cols + 1, normal);
            }
    }
    // Rings of a surface of revolution about Y: each ring is (radius, y, normal's y part).
    struct Ring {
        // ny and nr are the normal's parts along Y and outwards from the axis.
        float radius, y, ny, nr;
    };
    // Needs at least two rings, since the v coordinate divides by their number less one; it runs
    // from 1 at the first ring to 0 at the last. Each ring has segments + 1 vertices: the last
    // repeats the position of the first but has u = 1 instead of 0, so the texture does not run
    // backwards across the seam.
    void Revolve(const std::vector<Ring>& rings, int segments) {
        const int base = static_cast<int>(v.size());
        for (std::size_t r = 0; r < rings.size(); ++r) {
            for (int s = 0; s <= segments; ++s) {
                const float a = 2 * kPi * static_cast<float>(s) / segments;
                const float cx = std::sin(a), cz = std::cos(a);
                const Ring& ring = rings[r];
                Add({cx * ring.radius, ring.y, cz * ring.radius},
                    VectorMath::Normalized(Vector3(cx * ring.nr, ring.ny, cz * ring.nr)),
                    {static_cast<float>(s) / segments,
                     1 - static_cast<float>(r) / (rings.size() - 1)});
            }
        }
        const int stride = segments + 1;
        for (std::size_t r = 0; r + 1 < rings.size(); ++r)
            for (int s = 0; s < segments; ++s) {
                const int i = base + static_cast<int>(r) * stride + s;
                // The sum of the four corner normals tells Tri which side is out, so the rings may
                // be listed in either direction.
                const Vector3 out = n[i] + n[i + 1] + n[i + stride] + n[i + stride + 1];
                // A ring of radius 0 is a pole whose vertices coincide, so the triangle with an
                // edge on that ring would have no area and is left out. The other triangle of the
                // cell still closes the surface.
                if (rings[r].radius > 0) Tri(i, i + 1, i + stride, out);
                if (rings[r + 1].radius > 0) Tri(i + 1, i + stride + 1, i + stride, out);
            }
    }
    // The rim gets vertices of its own with the disc's normal instead of reusing those of the
    // side, which keeps the edge sharply lit.
    void Disc(float y, float radius, const Vector3& normal, int segments) {
        const int centre = Add({0, y, 0}, normal, {0.5f, 0.5f});
        const int first = static_cast<int>(v.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / segments;
            Add({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
                {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        }
        for (int s = 0; s < segments; ++s)
            Tri(centre, first + s, first + s + 1, normal);
    }
};

// Rings of a hemisphere cap of radius r centred at height `centerY`, from its pole to its rim.
void CapRings(std::vector<Builder::Ring>& out, float r, float centerY, bool top, int steps,
              bool includeRim) {
    for (int i = 0; i <= steps; ++i) {
        // The rim ring is left out when another cap already supplies it, as with the two halves of
        // a sphere.
        if (i == steps && !includeRim) break;
        const float phi = (kPi * 0.5f) * static_cast<float>(i) / steps;  // 0 at the pole
        const float ny = std::cos(phi) * (top ? 1.0f : -1.0f);
        const float nr = std::sin(phi);
        out.push_back({r * nr, centerY + r * ny, ny, nr});
    }
}

}  // namespace

Mesh Mesh::CreatePrimitive(PrimitiveType type, PrimitiveDetail detail) {
    Builder b;
    const bool coarse = detail == PrimitiveDetail::Coarse;
    const int segments = coarse ? 12 : 24;
    const int sphereRings = coarse ? 4 : 8, capsuleRings = coarse ? 3 : 6;
    switch (type) {
        case PrimitiveType::Cube: {
            struct FaceDef {
                Vector3 normal, right, up;
            };
            const FaceDef faces[] = {
                {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
            };
            // Each face starts at its lower left corner; for the first that is (-0.5, -0.5, -0.5).
            // Faces share no vertices, so the cube has 24 and its edges stay hard.
            for (const FaceDef& f : faces)
                b.Face(f.normal * 0.5f - f.right * 0.5f - f.up * 0.5f, f.right, f.up, f.normal, 1,
                       1);
            return b.Build("Cube");
        }
        case PrimitiveType::Quad:
            b.Face({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1, 1);
            return b.Build("Quad");
        case PrimitiveType::Plane:
            b.Face({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10, 10);
            return b.Build("Plane");
        case PrimitiveType::Sphere: {
            std::vector<Builder::Ring> rings;
            CapRings(rings, 0.5f, 0, true, sphereRings, true);
            std::vector<Builder::Ring> lower;
            CapRings(lower, 0.5f, 0, false, sphereRings, false);
            // Caps are listed from pole to rim, so the lower one is added in reverse to continue
            // from the equator down to the bottom pole. At full detail that is 9 rings plus 8.
            rings.insert(rings.end(), lower.rbegin(), lower.rend());
            b.Revolve(rings, segments);
            return b.Build("Sphere");
        }
        case PrimitiveType::Capsule: {
            std::vector<Builder::Ring> rings;
            CapRings(rings, 0.5f, 0.5f, true, capsuleRings, true);
            std::vector<Builder::Ring> lower;
            // Both rims are kept here, at y = 0.5 and y = -0.5; the band between them is the
            // straight side of the capsule.
            CapRings(lower, 0.5f, -0.5f, false, capsuleRings, true);
            rings.insert(rings.end(), lower.rbegin(), lower.rend());
            b.Revolve(rings, segments);
            return b.Build("Capsule");
        }
        case PrimitiveType::Cylinder: {
            b.Revolve({{0.5f, 1, 0, 1}, {0.5f, -1, 0, 1}}, segments);
            b.Disc(1, 0.5f, {0, 1, 0}, segments);
            b.Disc(-1, 0.5f, {0, -1, 0}, segments);
            return b.Build("Cylinder");
        }
    }
    // Reached only with a value outside the enumerators.
    return Mesh();
}

}  // namespace engine
