/*
 * Checks the flat wedge mesh that FOVMeshCreator builds: its vertices, winding, UVs and normals,
 * and the triangle count for odd segment values.
 */
#include "game/utils/FOVMeshCreator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"

namespace game {
namespace {

// Needs a live TestWorld. The mesh is not built here, so a caller can choose to build before or
// after Start.
FOVMeshCreator* MakeWedge(float angle, float radius, float segments) {
    auto* go = engine::GameObject::Create("Wedge");
    auto* fov = go->AddComponent<FOVMeshCreator>();
    fov->angle = angle;
    fov->radius = radius;
    fov->segments = segments;
    return fov;
}

TEST(FOVMeshCreator, TenTrianglesOfNineDegreesFrom45To135) {
    engine::testing::TestWorld world;
    FOVMeshCreator* fov = MakeWedge(45, 2, 10);
    world.StepFrames(1);  // Start adds the mesh holder and the renderer
    EXPECT_NE(fov->GetComponent<engine::MeshRenderer>(), nullptr);
    fov->BuildMesh();
    const engine::Mesh& mesh = *fov->mesh();
    EXPECT_EQ(fov->GetComponent<engine::MeshFilter>()->sharedMesh().get(), &mesh);
    // Triangles share no vertices: 10 triangles with 3 corners each give 30.
    ASSERT_EQ(mesh.vertexCount(), 30);
    ASSERT_EQ(mesh.triangles().size(), 30u);
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t);
        const auto& tri = mesh.triangles();
        // The centre index is 0 for each triangle, although each one also stores a centre vertex
        // of its own at 3 * t. The outer corners are listed far one first (0, 2, 1 for t = 0),
        // which sets the side the wedge faces.
        EXPECT_EQ(tri[size_t(3 * t)], 0);
        EXPECT_EQ(tri[size_t(3 * t + 1)], 3 * t + 2);
        EXPECT_EQ(tri[size_t(3 * t + 2)], 3 * t + 1);
        float a = (45 + 9.0f * t) * 3.14159265f / 180, b = a + 9 * 3.14159265f / 180;
        const auto& v1 = mesh.vertices()[size_t(3 * t + 1)];
        const auto& v2 = mesh.vertices()[size_t(3 * t + 2)];
        EXPECT_NEAR(v1.x, std::cos(a) * 2, 1e-5f);
        EXPECT_NEAR(v1.z, std::sin(a) * 2, 1e-5f);
        EXPECT_NEAR(v2.x, std::cos(b) * 2, 1e-5f);
        EXPECT_EQ(v1.y, 0);
        EXPECT_EQ(mesh.vertices()[size_t(3 * t)], engine::Vector3(0, 0, 0));
        // The UV is the corner's x and z, not scaled to 0..1.
        EXPECT_EQ(mesh.uv()[size_t(3 * t + 1)], engine::Vector2(v1.x, v1.z));
    }
    // The wedge spans 45..135 degrees: centred on forward (+Z), symmetric about it.
    EXPECT_NEAR(mesh.vertices()[1].x, -mesh.vertices()[29].x, 1e-5f);
    // Vertex 1 lies at 45 degrees and vertex 29, the last triangle's far corner (3 * 9 + 2), at
    // 135, so z is about 1.414 for both.
    EXPECT_NEAR(mesh.vertices()[29].z, mesh.vertices()[1].z, 1e-5f);
    for (const auto& n : mesh.normals())
        EXPECT_EQ(n, engine::Vector3(0, 1, 0));
}

TEST(FOVMeshCreator, FractionalZeroAndNegativeSegmentCounts) {
    engine::testing::TestWorld world;
    struct Case {
        float segments;
        int triangles;
    } cases[] = {{2.7f, 2}, {1, 1}, {0, 0}, {-3, 0}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segments);
        FOVMeshCreator* fov = MakeWedge(30, 1, c.segments);
        fov->BuildMesh();  // before Start: it makes its own mesh holder
        EXPECT_EQ(fov->mesh()->triangles().size(), size_t(3 * c.triangles));
    }
}

}  // namespace
}  // namespace game
