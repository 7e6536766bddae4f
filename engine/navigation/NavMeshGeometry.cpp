/*
 * Collects triangles for the bake as flat arrays: three floats a vertex, three indices a triangle
 * and one area a triangle, which must grow together. Primitive shapes are cut into triangles that
 * AddOutward() turns to face away from an inner point, and a sphere is a capsule without a
 * straight part. Meshes keep their own winding and share vertices. Each new vertex passes through
 * AddVertex(), which also widens the bounds.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRings = 6;      // latitude steps of a half sphere
constexpr int kSegments = 12;  // steps around
constexpr float kPi = std::numbers::pi_v<float>;

Vector3 Place(const Matrix4x4& m, const Vector3& p) {
    return Vector3(m * Vector4(p, 1.0f));
}

// Two unit vectors across `axis`, making a frame with it.
void Across(const Vector3& axis, Vector3& u, Vector3& v) {
    // The helper must not be parallel to the axis, or the cross product is zero and cannot be
    // normalized. For axis (0, 1, 0) the helper is x, giving u = (0, 0, 1) and v = (1, 0, 0).
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

int NavMeshGeometry::AddVertex(const Vector3& v) {
    // The first vertex starts the bounds; encapsulating it in the default bounds would pull the
    // origin in.
    if (areas_.empty() && vertices_.empty()) {
        bounds_ = Bounds::MinMax(v, v);
    } else {
        bounds_.Encapsulate(v);
    }
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return int(vertices_.size() / 3) - 1;
}

// Adds three new vertices each time, without looking for equal ones. The area is stored in 8 bits.
void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
    const int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
    triangles_.insert(triangles_.end(), {ia, ib, ic});
    areas_.push_back(std::uint8_t(area));
}

void NavMeshGeometry::AddOutward(const Vector3& a, const Vector3& b, const Vector3& c,
                                 const Vector3& inside, int area) {
    // The front of a triangle (a, b, c) is the side cross(b - a, c - a) points to.
    const Vector3 normal = glm::cross(b - a, c - a);
    // Compares the normal with the direction from `inside` to the triangle's centroid. Swapping b
    // and c reverses the normal. This holds for convex shapes only.
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0) {
        AddTriangle(a, c, b, area);
    } else {
        AddTriangle(a, b, c, area);
    }
}

void NavMeshGeometry::AddMesh(const std::vector<Vector3>& vertices,
                              const std::vector<int>& triangles, const Matrix4x4& toWorld,
                              int area) {
    // A negative determinant, as from scale (-1, 1, 1), reverses the winding. Swapping two corners
    // below restores it, so floors do not turn into ceilings.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    const int n = int(vertices.size());
    // Maps mesh indices to indices here, -1 while not added. Vertices that no accepted triangle
    // uses never get in and so do not stretch the bounds.
    std::vector<int> index(vertices.size(), -1);
    auto vertex = [&](int i) {
        if (index[i] < 0) index[i] = AddVertex(Place(toWorld, vertices[i]));
        return index[i];
    };
    // One or two leftover indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        if (mirrored) std::swap(b, c);
        const int ia = vertex(a), ib = vertex(b), ic = vertex(c);
        triangles_.insert(triangles_.end(), {ia, ib, ic});
        areas_.push_back(std::uint8_t(area));
    }
}

void NavMeshGeometry::AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size,
                             int area) {
    const Vector3 h = glm::abs(size) * 0.5f;
    Vector3 corner[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
        const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corner[i] = Place(toWorld, center + sign * h);
    }
    const Vector3 inside = Place(toWorld, center);
    // Each face as four corners in order around it.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    // Two triangles a face, split along the same diagonal. The windings in kFaces need not agree,
    // since AddOutward() sets them, also under a mirroring matrix.
    for (const auto& f : kFaces) {
        AddOutward(corner[f[0]], corner[f[1]], corner[f[2]], inside, area);
        AddOutward(corner[f[0]], corner[f[2]], corner[f[3]], inside, area);
    }
}

void NavMeshGeometry::AddSphere(const Vector3& center, float radius, int area) {
    AddCapsule(center, Vector3(0, 1, 0), radius, 2 * radius, area);
}

void NavMeshGeometry::AddCapsule(const Vector3& center, const Vector3& axis, float radius,
                                 float height, int area) {
    radius = std::fabs(radius);
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below the diameter gives
    // 0, and the result is a sphere.
    const float half = std::max(std::fabs(height) * 0.5f - radius, 0.0f);
    Vector3 u, v;
    Across(axis, u, v);
    // Rings from the bottom pole to the top pole, kRings a half sphere; the two equators are
    // apart by the straight part.
    std::vector<Vector3> rings;
    for (int end = 0; end < 2; ++end) {
        const float sign = end == 0 ? -1.0f : 1.0f;
        for (int r = 0; r <= kRings; ++r) {
            // Counts down from pole to equator in the lower half and up again in the upper, so the
            // rings run steadily along the axis: 14 rings of 12 points.
            const int step = end == 0 ? kRings - r : r;
            const float lat = kPi * 0.5f * float(step) / kRings;  // 0 at the equator
            const float along = sign * (half + radius * std::sin(lat));
            const float across = radius * std::cos(lat);
            for (int s = 0; s < kSegments; ++s) {
                const float lon = 2.0f * kPi * float(s) / kSegments;
                rings.push_back(center + axis * along +
                                (u * std::cos(lon) + v * std::sin(lon)) * across);
            }
        }
    }
    const int ringCount = int(rings.size()) / kSegments;
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            // The last segment joins back to the first: 11 goes to 0.
            const int s1 = (s + 1) % kSegments;
            const Vector3& a = rings[r * kSegments + s];
            const Vector3& b = rings[r * kSegments + s1];
            const Vector3& c = rings[(r + 1) * kSegments + s1];
            const Vector3& d = rings[(r + 1) * kSegments + s];
            // At a pole all points of the ring coincide, so one triangle of each quad has no area
            // and is left out.
            if (glm::distance(a, b) > 1e-6f) AddOutward(a, b, c, center, area);
            if (glm::distance(c, d) > 1e-6f) AddOutward(a, c, d, center, area);
        }
    }
}

}  // namespace engine
