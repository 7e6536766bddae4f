// Carving obstacles: a door-sized box in the doorway cuts the rooms apart while it carves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/testing/TestHouse.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace engine {
namespace {

using engine::navtest::Flat;
using engine::navtest::kFrame;
using engine::navtest::MakeAgent;
using engine::navtest::StepUntil;
using engine::testing::TestHouse;
using engine::testing::TestWorld;

// Puts obstacles into the baked house and checks how carving cuts the mesh and how agents respond.
// The door helper adds a thin box across the doorway, which is the one way between the rooms, so a
// corner-to-corner path is complete while it is open and partial while it is cut. Switching
// carving, enabling or resizing takes effect at once, whereas a moved or turned transform is
// noticed on the next stepped frame. The carve is wider than the shape by the agent's radius,
// which the sample points take into account.
NavMeshObstacle* DoorIn(const TestHouse& house) {
    GameObject* door = GameObject::Create("Door");
    // Raised by half its height, so the 2 m box stands on the floor instead of sinking halfway
    // into it.
    door->transform()->SetPosition(house.doorway + Vector3(0, 1.0f, 0));
    auto* obstacle = door->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    obstacle->SetSize(Vector3(0.1f, 2.0f, 1.2f));
    return obstacle;
}

// Plans afresh on each call, so the answer reflects the mesh as it is now, without needing an
// agent or a frame.
NavMeshPathStatus PathStatus(const TestHouse& house) {
    NavMeshPath path;
    NavMesh::CalculatePath(house.westCorner, house.eastCorner, NavMesh::AllAreas, path);
    return path.status;
}

TEST(NavMeshObstacleTest, CarvingInTheDoorwayBlocksAndUncarvingOpens) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshObstacle* door = DoorIn(house);
    // Adding an obstacle cuts nothing until carving is switched on.
    EXPECT_FALSE(door->isCarved());
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);

    door->SetCarving(true);
    // No frame is stepped: the mesh is already cut when SetCarving returns.
    EXPECT_TRUE(door->isCarved());
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
    NavMeshHit hit;
    // The box is 0.05 m deep on each side and grows by 0.3, so the hole reaches 0.35 m from the
    // doorway's middle, just beyond this search.
    EXPECT_FALSE(NavMesh::SamplePosition(house.doorway, hit, 0.3f));

    door->SetCarving(false);
    EXPECT_FALSE(door->isCarved());
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);
}

TEST(NavMeshObstacleTest, AnAgentStopsAtTheBlockedDoorwayAndGoesThroughOnceItOpens) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshObstacle* door = DoorIn(house);
    door->SetCarving(true);
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    int east = 0;
    const auto stopped = [&] {
        // On a partial path the distance runs to the path's end, not to the goal. It therefore
        // drops to zero at the blocked doorway, and the path status must tell the two cases apart.
        return !agent->pathPending() && agent->remainingDistance() <= 0.01f;
    };
    // The extra callback counts the frames in which the agent is east of the wall; a single one
    // would mean that it got through.
    ASSERT_GT(
        StepUntil(world, stopped, 60 * 20, [&] { east += agent->transform()->position().x > 0; }),
        0);
    EXPECT_EQ(east, 0);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // It waits where the west room comes nearest the goal: against the dividing wall.
    EXPECT_LT(agent->transform()->position().x, -0.3f);
    // The mesh ends about 0.4 m from the wall's middle, its 0.1 m plus the 0.3 m radius, so the
    // two bounds enclose that place.
    EXPECT_GT(agent->transform()->position().x, -0.6f);

    door->SetCarving(false);
    // The agent had finished its partial path, so it is sent again once the doorway is open.
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    ASSERT_GT(StepUntil(world, stopped, 60 * 20), 0);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshObstacleTest, CarvingWhileAnAgentWalksMakesItReplan) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshObstacle* door = DoorIn(house);
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    world.StepFrames(30, kFrame);
    // Carved while the agent holds a complete path through the doorway, which it must give up for
    // a new one.
    door->SetCarving(true);
    int east = 0;
    // The condition never holds, so this simply runs the full 600 frames; the -1 it returns is
    // expected and ignored.
    StepUntil(
        world, [] { return false; }, 60 * 10,
        [&] { east += agent->transform()->position().x > 0; });
    EXPECT_EQ(east, 0);
    EXPECT_LT(agent->transform()->position().x, -0.3f);
}

TEST(NavMeshObstacleTest, AnAgentStandingWhereACarveLandsIsPutBesideIt) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    // One metre west of the doorway's middle, at (-1, 2), exactly where the crate is about to be
    // placed.
    NavMeshAgent* agent = MakeAgent("Sitter", house.doorway + Vector3(-1.0f, 0, 0));
    world.StepFrames(1, kFrame);
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(house.doorway + Vector3(-1.0f, 0.5f, 0));
    auto* obstacle = crate->AddComponent<NavMeshObstacle>();
    obstacle->SetSize(Vector3(1.0f, 1.0f, 1.0f));
    obstacle->SetCarving(true);
    world.StepFrames(2, kFrame);
    EXPECT_TRUE(agent->isOnNavMesh());
    const Vector3 at = agent->transform()->position();
    // The larger of the two axis offsets measures distance from a square's centre. The crate's
    // half width of 0.5 plus the radius of 0.3 puts the edge at 0.8, and 0.05 is allowed for
    // rounding. Standing at (-1.85, 2.1), for example, gives 0.85 and passes.
    EXPECT_GT(std::max(std::fabs(at.x + 1.0f), std::fabs(at.z - 2.0f)), 0.75f);
    // Being moved aside must leave the agent usable: it still takes a destination and walks all
    // the way there.
    ASSERT_TRUE(agent->SetDestination(house.westCorner));
    ASSERT_GT(StepUntil(
                  world, [&] { return !agent->pathPending() && agent->remainingDistance() == 0; },
                  60 * 10),
              0);
}

TEST(NavMeshObstacleTest, OnlyEnabledObstaclesCarveAndCarvingSurvivesARebake) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshObstacle* door = DoorIn(house);
    door->SetEnabled(false);
    // Carving is remembered while the obstacle is disabled but cuts nothing; enabling it below
    // applies the cut without another call.
    door->SetCarving(true);
    EXPECT_FALSE(door->isCarved());
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);
    door->SetEnabled(true);
    EXPECT_TRUE(door->isCarved());
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
    // A bake builds a new mesh without the old holes, so active obstacles have to be cut into it
    // again.
    ASSERT_TRUE(NavMesh::Rebake());
    EXPECT_TRUE(door->isCarved());
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
    // Deactivating the whole object counts like disabling the obstacle and fills the hole at once.
    door->gameObject()->SetActive(false);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);
}

TEST(NavMeshObstacleTest, AMovedObstacleIsCarvedWhereItIsNow) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshObstacle* door = DoorIn(house);
    door->SetCarving(true);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
    // Slid aside by less than the threshold: nothing happens yet.
    door->carvingMoveThreshold = 0.5f;
    // Moved 0.4 m against a threshold of 0.5, so the old hole stays where it was.
    door->transform()->SetPosition(door->transform()->position() + Vector3(-0.4f, 0, 0));
    world.StepFrames(1, kFrame);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
    // This move is far over the threshold. The next frame must both fill the doorway and cut at
    // the new place, so the path and the sample are each checked.
    door->transform()->SetPosition(Vector3(-3.0f, 1.0f, 3.0f));
    world.StepFrames(1, kFrame);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-3.0f, 0, 3.0f), hit, 0.3f));
}

TEST(NavMeshObstacleTest, ATurnedBoxCutsAlongItsOwnLength) {
    TestWorld world;
    TestHouse::Build();
    GameObject* plank = GameObject::Create("Plank");
    plank->transform()->SetPosition(Vector3(3.5f, 0.5f, 1.0f));
    // Long along local x; turned 90 degrees it lies along world z.
    plank->transform()->SetEulerAngles(Vector3(0, 90, 0));
    auto* obstacle = plank->AddComponent<NavMeshObstacle>();
    obstacle->SetSize(Vector3(3.0f, 1.0f, 0.2f));
    obstacle->SetCarving(true);
    NavMeshHit hit;
    // Half the length is 1.5 m and the radius adds 0.3, so the hole reaches z = 2.8 and covers
    // this point. Across it is just 0.4 m wide on each side, which leaves x = 4.9 free; unturned,
    // the plank would have covered that instead.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3.5f, 0, 2.2f), hit, 0.2f));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(4.9f, 0, 1.0f), hit, 0.2f));
    // At 45 degrees its ends lie toward (+x, -z) and (-x, +z).
    plank->transform()->SetEulerAngles(Vector3(0, 45, 0));
    world.StepFrames(1, kFrame);
    // This point is 0.9 m off in both x and z, about 1.27 m along the plank and within its 1.5 m.
    // The next one is as far away but across it. Turning the wrong way would swap the two answers.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(2.6f, 0, 1.9f), hit, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(4.4f, 0, 1.9f), hit, 0.1f));
}

TEST(NavMeshObstacleTest, ACapsuleCarvesAnUprightCylinder) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform()->SetPosition(house.doorway + Vector3(0, 1.0f, 0));
    auto* obstacle = pillar->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Capsule);
    // A circle 1.2 m across plus the agent's radius on each side closes the doorway just as the
    // door does.
    obstacle->SetRadius(0.6f);
    obstacle->SetHeight(2.0f);
    obstacle->SetCarving(true);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
    // In the east room, 1 m round and grown by the agent's 0.3 m: round, not square.
    pillar->transform()->SetPosition(Vector3(3.0f, 1.0f, 2.2f));
    // Changing the radius carves again at the pillar's present position, so the move is picked up
    // here without stepping a frame.
    obstacle->SetRadius(1.0f);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3.0f, 0, 3.1f), hit, 0.05f));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(4.1f, 0, 2.2f), hit, 0.05f));
    // The grown radius is 1.3 m. This point is 1 m off on both axes, about 1.41 m away, and so is
    // free, while a square of the same reach would cover it. The two points above, 0.9 and 1.1 m
    // away, lie inside the circle.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(4.0f, 0, 3.2f), hit, 0.05f));
}

TEST(NavMeshObstacleTest, AnObstacleFloatingAboveHeadHeightLeavesTheFloor) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshObstacle* lamp = DoorIn(house);
    // With a height of 0.2 m the underside hangs 2.1 m above the floor, so the mesh below stays
    // whole although carving is on.
    lamp->transform()->SetPosition(house.doorway + Vector3(0, 2.2f, 0));
    lamp->SetSize(Vector3(0.4f, 0.2f, 1.2f));
    lamp->SetCarving(true);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);
    // Lower than an agent's height over the floor: it blocks.
    lamp->transform()->SetPosition(house.doorway + Vector3(0, 1.2f, 0));
    // The transform was moved, so a frame has to pass before the carve follows. The underside is
    // then at 1.1 m.
    world.StepFrames(1, kFrame);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
}

TEST(NavMeshObstacleTest, AnObstacleInsideABakedSourceIsLeftOutOfTheBake) {
    // A door leaf under the walls' source, solid, standing in the doorway: baked, it would shut
    // the doorway for good; left out, only its carving closes it.
    TestWorld world;
    TestHouse house = TestHouse::Build(false);
    // As a child of the walls' object the leaf falls under their source, which would normally bake
    // its collider along with them.
    GameObject* leaf = GameObject::Create("Leaf", GameObject::Find("House/Blockers"));
    leaf->transform()->SetPosition(house.doorway + Vector3(0, 1.0f, 0));
    leaf->AddComponent<BoxCollider>()->SetSize(Vector3(0.1f, 2.0f, 1.2f));
    auto* obstacle = leaf->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    obstacle->SetSize(Vector3(0.1f, 2.0f, 1.2f));
    NavMesh::SetBuildSettings(TestHouse::Settings());
    ASSERT_TRUE(NavMesh::Rebake());
    // The obstacle is not carving yet, so a complete path shows that the solid collider was
    // skipped in the bake.
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathComplete);

    obstacle->SetCarving(true);
    EXPECT_EQ(PathStatus(house), NavMeshPathStatus::PathPartial);
}

}  // namespace
}  // namespace engine
