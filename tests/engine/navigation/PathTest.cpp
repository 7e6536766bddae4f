// Paths over the test house: around the furniture and through the one doorway.
#include <gtest/gtest.h>

#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/testing/TestHouse.h"

namespace engine {
namespace {

using engine::testing::TestHouse;

// Whether the straight piece from a to b crosses the dividing wall (x = 0) outside the doorway.
bool CrossesWall(const Vector3& a, const Vector3& b) {
    if ((a.x < 0) == (b.x < 0) || a.x == b.x) return false;
    const float t = a.x / (a.x - b.x);
    const float z = a.z + (b.z - a.z) * t;
    return z < TestHouse::kDoorwayMinZ || z > TestHouse::kDoorwayMaxZ;
}

TEST(NavMeshPathTest, FromRoomToRoomThroughTheDoorway) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshPath path;
    ASSERT_TRUE(
        NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.front(), house.westCorner), 0.0f, 0.1f);
    EXPECT_NEAR(glm::distance(path.corners.back(), house.eastCorner), 0.0f, 0.1f);
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(CrossesWall(path.corners[i - 1], path.corners[i])) << i;
    // Up to the doorway and back down: much longer than the straight line.
    EXPECT_GT(path.length(), glm::distance(house.westCorner, house.eastCorner) + 4.0f);
}

TEST(NavMeshPathTest, InsideOneRoomTheTableIsWalkedAround) {
    engine::testing::TestWorld world;
    TestHouse::Build();
    // Straight through the table from its west side to its east side.
    const Vector3 from(-4.0f, 0, -0.6f), to(-1.2f, 0, -0.6f);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners.size(), 3u);
    for (const Vector3& c : path.corners) {
        const bool insideTable = c.x > -3.4f && c.x < -1.8f && c.z > -1.2f && c.z < 0.0f;
        EXPECT_FALSE(insideTable) << c.x << ", " << c.z;
    }
}

TEST(NavMeshPathTest, EndsOffTheMeshGiveNoPath) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshPath path;
    path.corners.push_back(Vector3(1.0f));
    EXPECT_FALSE(
        NavMesh::CalculatePath(Vector3(50, 0, 50), house.eastCorner, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(
        NavMesh::CalculatePath(house.westCorner, Vector3(0, 10, 0), NavMesh::AllAreas, path));
    // Areas the mask leaves out are not there.
    EXPECT_FALSE(
        NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMeshArea::MaskOf(5), path));
}

TEST(NavMeshPathTest, NoMeshNoPath) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build(/*bake=*/false);
    NavMeshPath path;
    EXPECT_FALSE(
        NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

}  // namespace
}  // namespace engine
