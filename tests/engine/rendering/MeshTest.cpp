/*
 * Checks the geometry that Mesh generates or is given, and the box arithmetic built on it.
 * Primitives of both detail levels go through one table that compares size, array lengths, winding
 * and triangle counts. A hand-built mesh then covers rejected indices, recalculated normals and
 * clearing. The last test leaves meshes aside and pushes a Bounds through a matrix.
 */
#include "engine/rendering/Mesh.h"

#include <gtest/gtest.h>

#include "engine/rendering/BoundsMath.h"

namespace engine {
namespace {

TEST(Mesh, PrimitivesSizeAndFacingTable) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases)
        for (const PrimitiveDetail detail : {PrimitiveDetail::Full, PrimitiveDetail::Coarse}) {
            const Mesh m = Mesh::CreatePrimitive(c.type, detail);
            SCOPED_TRACE(m.name + (detail == PrimitiveDetail::Coarse ? " coarse" : ""));
            const Vector3 size = m.bounds().size();
            EXPECT_NEAR(size.x, c.size.x, 1e-4f);
            EXPECT_NEAR(size.y, c.size.y, 1e-4f);
            EXPECT_NEAR(size.z, c.size.z, 1e-4f);
            ASSERT_EQ(m.normals().size(), m.vertices().size());
            ASSERT_EQ(m.uv().size(), m.vertices().size());
            ASSERT_FALSE(m.triangles().empty());
            ASSERT_EQ(m.triangles().size() % 3, 0u);
            // Every triangle faces the way its vertices' normals point.
            const auto& v = m.vertices();
            const auto& n = m.normals();
            const auto& t = m.triangles();
            for (std::size_t i = 0; i < t.size(); i += 3) {
                // With this edge order the cross product must lie on the same side as the summed
                // vertex normals. Its length is twice the triangle's area, so a degenerate
                // triangle gives 0 and fails the strict comparison too.
                const Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
                EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0)
                    << "triangle " << i / 3;
            }
            // Round shapes are cut at least twice as coarse; flat ones are the same.
            const size_t full = Mesh::CreatePrimitive(c.type).triangles().size();
            if (c.type == PrimitiveType::Sphere || c.type == PrimitiveType::Capsule ||
                c.type == PrimitiveType::Cylinder) {
                if (detail == PrimitiveDetail::Coarse) {
                    EXPECT_LE(t.size() * 2, full);
                }
            } else {
                EXPECT_EQ(t.size(), full);
            }
        }
}

TEST(Mesh, QuadFacesACameraLookingDownZ) {
    const Mesh q = Mesh::CreatePrimitive(PrimitiveType::Quad);
    for (const Vector3& n : q.normals())
        EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(Mesh, RuntimeMeshNormalsAndBadTriangles) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 5, 5}});
    EXPECT_FALSE(m.SetTriangles({0, 1}));     // not in threes
    EXPECT_FALSE(m.SetTriangles({0, 1, 9}));  // outside the vertices
    // A refused list leaves the mesh without triangles; no valid part of it is kept.
    EXPECT_TRUE(m.triangles().empty());
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), 4u);
    // The edges are (0,0,1) and (1,0,0), whose cross product is (0,1,0).
    EXPECT_NEAR(m.normals()[0].y, 1, 1e-6f);      // clockwise seen from above faces up
    EXPECT_EQ(m.normals()[3], Vector3(0, 1, 0));  // in no triangle
    // Bounds cover all vertices, including the one that no triangle uses.
    EXPECT_EQ(m.bounds().max(), Vector3(5, 5, 5));
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_EQ(m.bounds().size(), Vector3(0.0f));
}

TEST(Bounds, TransformedBoxHoldsRotatedCorners) {
    const Bounds local({0, 0, 0}, {2, 2, 2});
    const Matrix4x4 m = glm::translate(Matrix4x4(1), Vector3(10, 0, 0)) *
                        glm::mat4_cast(QuaternionMath::Euler(0, 45, 0)) *
                        glm::scale(Matrix4x4(1), Vector3(1, 3, 1));
    const Bounds world = TransformBounds(local, m);
    EXPECT_NEAR(world.center.x, 10, 1e-5f);
    // Half sizes of 1 in x and z, turned 45 degrees about y, reach cos 45 + sin 45 = 1.414 along
    // x. The scale of 3 applies before the turn and touches only y.
    EXPECT_NEAR(world.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(world.extents.y, 3, 1e-5f);
    Bounds b = local;
    b.Encapsulate(Vector3(4, 0, 0));
    EXPECT_EQ(b.max().x, 4);
    EXPECT_TRUE(b.Contains({3, 0.5f, 0}));
    // The grown box ends at x = 4, while the transformed one starts near 10 - 1.414 = 8.586.
    EXPECT_TRUE(b.Intersects(world) == false);
}

}  // namespace
}  // namespace engine
