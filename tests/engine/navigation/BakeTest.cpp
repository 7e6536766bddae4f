// Baking the navigation mesh from marked colliders and renderers, and what the mesh then holds.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshTiles.h"
#include "engine/navigation/testing/TestHouse.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace engine {
namespace {

using engine::testing::TestHouse;

// Bakes meshes from small scenes and then asks the finished mesh questions, mostly by sampling the
// nearest walkable point within a given distance. Each scene is built in a fresh world with its
// sources marked before the bake, because the mesh is a snapshot and later changes wait for the
// next one. The sample distances matter as much as the points: they are kept short enough that a
// neighbouring surface can't answer for the one being tested. Other cases cover area masks,
// warnings and paths across the house.
TEST(NavMeshBake, TheHouseFloorIsWalkableAndItsFurnitureIsNot) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build();
    ASSERT_TRUE(NavMesh::isBaked());
    const NavMeshTiles* tiles = world.GetSystem<NavMeshSystem>().tiles();
    ASSERT_NE(tiles, nullptr);
    // More than one tile, so the samples and paths here also work across tile borders.
    EXPECT_GT(tiles->tileCount(), 1);
    EXPECT_GT(tiles->polygonCount(), 0);

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(house.westCorner, hit, 0.5f));
    EXPECT_NEAR(hit.position.x, house.westCorner.x, 0.05f);
    EXPECT_NEAR(hit.position.z, house.westCorner.z, 0.05f);
    // Height gets a looser tolerance than x and z, as the mesh follows the floor only roughly.
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    EXPECT_EQ(hit.mask, NavMeshArea::MaskOf(NavMeshArea::Walkable));

    // Nothing on top of the table or the bed: they block, they are not walked on.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-2.6f, 0.8f, -0.6f), hit, 0.4f));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(2.4f, 0.6f, -0.3f), hit, 0.25f));
    // The mesh keeps the agent radius from the furniture's sides.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-2.6f, 0.0f, -0.6f), hit, 2.0f));
    // The agent radius is 0.3 m and 0.05 m of slack is given. From the table's middle the nearest
    // point must have x at or beyond -3.65 or -1.55, or z at or beyond -1.45 or 0.25. Clearing one
    // axis is enough, as the point lies beside one side.
    const bool outsideX = hit.position.x <= -3.4f - 0.25f || hit.position.x >= -1.8f + 0.25f;
    const bool outsideZ = hit.position.z <= -1.2f - 0.25f || hit.position.z >= 0.0f + 0.25f;
    EXPECT_TRUE(outsideX || outsideZ) << hit.position.x << ", " << hit.position.z;
}

TEST(NavMeshBake, BlockingGeometryLowerThanAStepIsNotWalkedOnEither) {
    engine::testing::TestWorld world;
    NavMesh::SetBuildSettings(TestHouse::Settings());  // steps up to 0.3 m
    // A rug-like blocker, 0.2 m high: its top merges with the floor it lies on.
    GameObject* crate = GameObject::Create("Crate");
    // The box spans y 0 to 0.2 and the floor's top is at 0, so the difference is within one step.
    // Creating the blocker before the floor shows that it does not win merely by coming last.
    crate->transform()->SetPosition(Vector3(0, 0.1f, 0));
    crate->AddComponent<BoxCollider>()->SetSize(Vector3(2, 0.2f, 2));
    crate->AddComponent<NavMeshSource>()->SetArea(NavMeshArea::NotWalkable);
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -0.1f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(8, 0.2f, 8));
    floor->AddComponent<NavMeshSource>();
    ASSERT_TRUE(NavMesh::Rebake());
    NavMeshHit hit;
    // The crate's sides are 1 m away, so the open floor around it is out of reach of this 0.5 m
    // search.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0.2f, 0), hit, 0.5f));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(3, 0, 3), hit, 0.2f));
}

TEST(NavMeshBake, WallsKeepTheRoomsApartButTheDoorway) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshHit hit;
    // Inside the dividing wall the nearest walkable point is beside it, not on it.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, -2.0f), hit, 1.0f));
    // The wall's side is at 0.1 m and the radius adds 0.3, which puts the mesh edge near 0.4; the
    // bound leaves a little room.
    EXPECT_GE(std::fabs(hit.position.x), 0.35f);
    // The doorway itself is walkable.
    ASSERT_TRUE(NavMesh::SamplePosition(house.doorway, hit, 0.2f));
    // The sample must stay in the middle of the opening and not be pushed into one of the rooms.
    EXPECT_NEAR(hit.position.x, 0.0f, 0.05f);
}

TEST(NavMeshBake, SamplePositionHonoursDistanceAndAreaMask) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshHit hit;
    // One metre above the floor: out of reach at 0.5 m, found at 1.5 m. The reported distance
    // therefore includes height.
    const Vector3 above = house.eastCorner + Vector3(0, 1.0f, 0);
    EXPECT_FALSE(NavMesh::SamplePosition(above, hit, 0.5f));
    // A failed search also clears the flag in the result, so a caller that reuses the same hit
    // doesn't read an old success.
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(NavMesh::SamplePosition(above, hit, 1.5f));
    EXPECT_NEAR(hit.distance, 1.0f, 0.1f);
    // The floor here is of the walkable area, so a mask with just another area's bit finds nothing
    // even at the right spot.
    EXPECT_FALSE(NavMesh::SamplePosition(house.eastCorner, hit, 1.0f,
                                         NavMeshArea::MaskOf(NavMeshArea::Walkable + 3)));
    EXPECT_FALSE(NavMesh::SamplePosition(house.eastCorner, hit, -1.0f));
    // An unlimited distance still answers.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 50, 0), hit, NavMeshAgent::kInfinity));
}

TEST(NavMeshBake, NothingToBakeLeavesNoMeshAndSaysWhyOnlyWhenSourcesExist) {
    engine::testing::TestWorld world;
    Log::ClearRecent();
    // An empty scene is an ordinary case: the bake fails quietly, without a warning.
    EXPECT_FALSE(NavMesh::Rebake());
    EXPECT_FALSE(NavMesh::isBaked());
    EXPECT_FALSE(Log::RecentContains(LogLevel::Warning, "NavMesh"));

    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<BoxCollider>();
    // Now a source exists but adds nothing to walk on. That looks like a mistake in the scene, so
    // the bake warns.
    crate->AddComponent<NavMeshSource>()->SetArea(NavMeshArea::NotWalkable);
    EXPECT_FALSE(NavMesh::Rebake());
    EXPECT_FALSE(NavMesh::isBaked());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "NavMesh: nothing baked"));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0.5f, 0), hit, 5.0f));
}

TEST(NavMeshBake, OnlyMarkedEnabledSolidGeometryCounts) {
    engine::testing::TestWorld world;
    NavMesh::SetBuildSettings(TestHouse::Settings());
    // Each floor is 4 m wide and they stand 10 m apart, so a sample at one centre can't be
    // answered by the next floor.
    auto floor = [](const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, -0.1f, 0));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(4, 0.2f, 4));
        return go;
    };
    // The five floors differ in one respect each: no source, all in order, a trigger collider, a
    // disabled collider and a disabled source. One bake handles them together, so the good floor
    // also proves that the bake itself worked.
    floor("Unmarked", -10);
    floor("Marked", 0)->AddComponent<NavMeshSource>();
    GameObject* trigger = floor("Trigger", 10);
    trigger->AddComponent<NavMeshSource>();
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* off = floor("Disabled", 20);
    off->AddComponent<NavMeshSource>();
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* sourceOff = floor("SourceDisabled", 30);
    sourceOff->AddComponent<NavMeshSource>()->SetEnabled(false);
    ASSERT_TRUE(NavMesh::Rebake());

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 0.2f));
    for (float x : {-10.0f, 10.0f, 20.0f, 30.0f}) {
        EXPECT_FALSE(NavMesh::SamplePosition(Vector3(x, 0, 0), hit, 0.2f)) << x;
    }
}

TEST(NavMeshBake, RendererMeshesBakeAndMirroredOnesStillFaceUp) {
    engine::testing::TestWorld world;
    NavMesh::SetBuildSettings(TestHouse::Settings());
    GameObject* plain = GameObject::Create("Plane");
    plain->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Plane);
    plain->AddComponent<MeshRenderer>();
    // Renderers are asked for by name here, while the mirrored plane below keeps the default
    // setting, which must take in renderers too.
    plain->AddComponent<NavMeshSource>()->geometry = NavMeshSourceGeometry::Renderers;
    GameObject* mirrored = GameObject::Create("MirroredPlane");
    mirrored->transform()->SetPosition(Vector3(20, 0, 0));
    // A negative scale on one axis reverses the winding of the triangles. Taken as they are, they
    // would face down and count as a ceiling, so the bake has to turn them back.
    mirrored->transform()->SetLocalScale(Vector3(-1, 1, 1));
    mirrored->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Plane);
    mirrored->AddComponent<MeshRenderer>();
    mirrored->AddComponent<NavMeshSource>();
    // Colliders only: its renderer is left out.
    GameObject* skipped = GameObject::Create("CollidersOnly");
    skipped->transform()->SetPosition(Vector3(40, 0, 0));
    skipped->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Plane);
    skipped->AddComponent<MeshRenderer>();
    skipped->AddComponent<NavMeshSource>()->geometry = NavMeshSourceGeometry::Colliders;
    ASSERT_TRUE(NavMesh::Rebake());

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(2, 0, 2), hit, 0.2f));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(22, 0, 2), hit, 0.2f));
    // The bake succeeded because of the other two planes, so a miss here means this one was left
    // out.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(42, 0, 2), hit, 0.2f));
}

TEST(NavMeshBake, SlopesSteeperThanTheSettingAreNotWalked) {
    engine::testing::TestWorld world;
    NavMesh::SetBuildSettings(TestHouse::Settings());  // 45 degrees
    auto plank = [](const char* name, float x, float tilt) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, 1, 0));
        // Tilting about x leaves the middle of the plank at the same place, so both can be sampled
        // just above their centres.
        go->transform()->SetEulerAngles(Vector3(tilt, 0, 0));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(3, 0.1f, 3));
        go->AddComponent<NavMeshSource>();
    };
    plank("Gentle", 0, 20);
    plank("Steep", 10, 60);
    ASSERT_TRUE(NavMesh::Rebake());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 1.05f, 0), hit, 0.3f));
    // The steep plank's top is about 0.1 m above its centre, well within this reach, so the miss
    // comes from the slope and not from the distance.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(10, 1.05f, 0), hit, 0.6f));
}

TEST(NavMeshBake, RebakeTakesFurnitureWhereItStandsNow) {
    engine::testing::TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshPath path;
    ASSERT_TRUE(
        NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Moving the table into the doorway changes nothing until the mesh is baked again.
    house.table->transform()->SetPosition(house.doorway + Vector3(0, 0.4f, 0));
    // CalculatePath reads the baked mesh and not the colliders, so the table standing in the way
    // is not seen yet.
    ASSERT_TRUE(
        NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(NavMesh::Rebake());
    ASSERT_TRUE(
        NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMesh::AllAreas, path));
    // The call still returns true when the goal can't be reached. The status tells a full path
    // from one that ends at the nearest reachable place.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST(NavMeshBake, SourcesRefuseAreasOutsideTheRange) {
    engine::testing::TestWorld world;
    Log::ClearRecent();
    auto* source = GameObject::Create("Floor")->AddComponent<NavMeshSource>();
    // The value is refused, not clamped to 15: the area stays at its default and a warning names
    // the number.
    source->SetArea(16);
    EXPECT_EQ(source->area(), NavMeshArea::Walkable);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "area 16 is outside 0-15"));
    source->SetArea(3);
    EXPECT_EQ(source->area(), 3);
}

}  // namespace
}  // namespace engine
