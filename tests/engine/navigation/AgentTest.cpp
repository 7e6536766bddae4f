// Agents walking the test house: planning, walking around furniture, stopping, warping, being
// moved by hand, switched off and stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace engine {
namespace {

using engine::navtest::Flat;
using engine::navtest::kFrame;
using engine::navtest::MakeAgent;
using engine::navtest::StepUntil;
using engine::testing::TestHouse;
using engine::testing::TestWorld;

// Walks agents through a small furnished house, one fixed frame at a time, and checks what they
// report about their path, distance and place. The walking cases build the world first, then the
// house, then the agents, since an agent is placed on whatever mesh exists when it is added.
// SetDestination leaves a request pending, a stepped frame turns it into a path, and StepUntil
// keeps stepping until the arrival test here holds or the frame limit runs out. That test rejects
// a pending path, whose distance is not known yet, and then accepts anything inside the agent's
// own stopping distance.
bool Arrived(const NavMeshAgent& a) {
    return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance();
}

// An agent's centre never comes into furniture or through the wall beside the doorway.
struct Trespass {
    // Counts frames, not separate visits: an agent that stands in the table for ten frames adds
    // ten.
    int frames = 0;
    void Check(const Vector3& p) {
        // These bounds are the furniture's real sides, without the agent's radius, so brushing
        // past with the centre outside passes. The table is 1.6 m by 1.2 m around (-2.6, -0.6).
        const bool inTable = p.x > -3.4f && p.x < -1.8f && p.z > -1.2f && p.z < 0.0f;
        const bool inBed = p.x > 1.6f && p.x < 3.2f && p.z > -1.3f && p.z < 0.7f;
        // The dividing wall runs along x = 0, so a centre within 0.1 m of it is allowed only
        // between the doorway's two z limits.
        const bool inWall = std::fabs(p.x) < 0.1f &&
                            (p.z < TestHouse::kDoorwayMinZ || p.z > TestHouse::kDoorwayMaxZ);
        // The three tests are joined before adding, so one frame counts at most once.
        frames += inTable || inBed || inWall;
    }
};

TEST(NavMeshAgentTest, WalksToTheOtherRoomAroundTheFurniture) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance is infinite rather than zero, so an idle agent can't be mistaken
    // for one that has arrived.
    EXPECT_EQ(agent->remainingDistance(), NavMeshAgent::kInfinity);

    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    // Planning does not happen inside SetDestination; until the next frame the request is pending
    // and the distance stays infinite.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), NavMeshAgent::kInfinity);
    EXPECT_NEAR(Flat(agent->destination(), house.eastCorner), 0.0f, 0.05f);

    world.StepFrames(1, kFrame);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const float start = agent->remainingDistance();
    // The way leads through the doorway, so it must be clearly longer than the straight line
    // between the corners. Being 4 m longer rules out a path cut through the wall.
    EXPECT_GT(start, glm::distance(house.westCorner, house.eastCorner) + 4.0f);
    // Start and goal make two corners, so a third proves at least one bend.
    EXPECT_GE(agent->path().corners.size(), 3u);

    Trespass trespass;
    float last = start;
    int rises = 0;
    // The limit is 1200 frames, or 20 seconds. StepUntil runs the second callback before it tests
    // arrival, so the frame of arrival is checked for trespass as well.
    const int frames = StepUntil(
        world, [&] { return Arrived(*agent); }, 60 * 20,
        [&] {
            trespass.Check(agent->transform()->position());
            const float now = agent->remainingDistance();
            // Steering may pick a slightly longer side of a corner, never a detour.
            rises += now > last + 0.5f;
            // Each frame is compared with the one before it, so a single jump of more than half a
            // metre counts as a rise.
            last = now;
        });
    // StepUntil returns -1 when time runs out, hence the test against zero rather than for a
    // particular count.
    ASSERT_GT(frames, 0) << "never arrived; " << agent->remainingDistance() << " left";
    EXPECT_EQ(trespass.frames, 0);
    EXPECT_EQ(rises, 0);
    // About the path's length at 3.5 m/s, not much more.
    EXPECT_LT(float(frames) * kFrame, start / agent->speed() + 2.0f);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
    // Exactly zero is expected, not merely something small: on arrival the agent reports no
    // distance left.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-4f);
    // Facing the way it last walked: from the bed's side toward the corner (south-east).
    const Vector3 forward = agent->transform()->forward();
    EXPECT_GT(forward.x, 0.0f);

    // It stays.
    world.StepFrames(30, kFrame);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, StopsWithinTheStoppingDistance) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.eastCorner);
    agent->SetStoppingDistance(1.0f);
    // The goal is 4 m straight along +z from the start, so a stopping distance of 1 m leaves about
    // 3 m of walking.
    const Vector3 goal = house.eastCorner + Vector3(0, 0, 4.0f);
    ASSERT_TRUE(agent->SetDestination(goal));
    ASSERT_GT(StepUntil(
                  world, [&] { return Arrived(*agent); }, 60 * 5),
              0);
    // Then it comes to rest, still within the stopping distance and not much further in.
    world.StepFrames(60, kFrame);
    // Arrival is reported on crossing the 1 m ring while the agent may still be moving, so the
    // distance is read a second later. It may have slid inward by less than 0.3 m.
    const float left = agent->remainingDistance();
    EXPECT_LE(left, 1.0f);
    EXPECT_GT(left, 0.7f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
}

TEST(NavMeshAgentTest, NoDestinationWithoutAMeshOrWhenDisabled) {
    TestWorld world;
    // The house stands but has no mesh, so the agent added below finds nothing to stand on.
    TestHouse house = TestHouse::Build(/*bake=*/false);
    // Clearing first makes sure the warning found below comes from this agent and not from earlier
    // work.
    Log::ClearRecent();
    NavMeshAgent* early = MakeAgent("Early", house.westCorner);
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination(house.eastCorner));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "'Early': SetDestination needs"));

    // Baking places the agents already there.
    ASSERT_TRUE(NavMesh::Rebake());
    // No frame is stepped in between: the bake itself puts waiting agents on the mesh.
    EXPECT_TRUE(early->isOnNavMesh());

    // A disabled agent leaves the mesh at once and refuses destinations, although the mesh is
    // there now.
    early->SetEnabled(false);
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination(house.eastCorner));
    EXPECT_FALSE(early->hasPath());
    EXPECT_EQ(early->remainingDistance(), NavMeshAgent::kInfinity);

    Log::ClearRecent();
    NavMeshAgent* lost = MakeAgent("Lost", Vector3(40, 0, 40));
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "'Lost': no navigation mesh near"));
    // Nothing near the target: refused, the old state kept.
    NavMeshAgent* walker = MakeAgent("Walker", house.westCorner);
    // The point is 30 m above the floor, too far for the target to be brought onto the mesh. The
    // agent had no path before, so it must have none afterwards and nothing pending.
    EXPECT_FALSE(walker->SetDestination(Vector3(0, 30, 0)));
    EXPECT_FALSE(walker->hasPath());
    EXPECT_FALSE(walker->pathPending());
}

TEST(NavMeshAgentTest, DisabledMidWayItStandsAndEnabledItGoesOn) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    world.StepFrames(30, kFrame);
    // Taken after half a second of walking, so the agent is under way and has speed that disabling
    // must cancel.
    const Vector3 where = agent->transform()->position();
    agent->SetEnabled(false);
    world.StepFrames(30, kFrame);
    // Exact equality: a disabled agent does not coast even a little.
    EXPECT_EQ(agent->transform()->position(), where);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), NavMeshAgent::kInfinity);
    // Disabling drops the path but keeps the destination, which is what lets the agent carry on
    // later.
    EXPECT_NEAR(Flat(agent->destination(), house.eastCorner), 0.0f, 0.05f);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Enabling asks for a new path to the kept destination without another SetDestination. It is
    // planned from where the agent stands now.
    EXPECT_TRUE(agent->pathPending());
    ASSERT_GT(StepUntil(
                  world, [&] { return Arrived(*agent); }, 60 * 20),
              0);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, WarpMovesWithoutWalkingAndDropsThePath) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.westCorner + Vector3(0, 0, 3)));
    // A few frames give it a path and some speed, so the checks after the warp have something to
    // find cleared.
    world.StepFrames(5, kFrame);

    ASSERT_TRUE(agent->Warp(house.eastCorner));
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(glm::length(agent->velocity()), 0.0f);
    // Half a second later it must still be there. Had the old destination survived the warp, the
    // agent would have started walking back to it.
    world.StepFrames(30, kFrame);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);

    Log::ClearRecent();
    // A refused warp returns false, warns and leaves the agent where it was.
    EXPECT_FALSE(agent->Warp(Vector3(0, 40, 0)));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "Warp finds no navigation mesh"));
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, MovedByHandItWalksOnFromThere) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    world.StepFrames(20, kFrame);
    // Put down in the east room beside the goal: it goes on from there, not from the west.
    agent->transform()->SetPosition(house.eastCorner + Vector3(0, 0, 2.0f));
    // One frame is enough for the agent to take up the new place. The 0.2 m below allows for the
    // step it may already have walked.
    world.StepFrames(1, kFrame);
    EXPECT_LT(Flat(agent->transform()->position(), house.eastCorner + Vector3(0, 0, 2.0f)), 0.2f);
    const int frames = StepUntil(
        world, [&] { return Arrived(*agent); }, 60 * 3);
    ASSERT_GT(frames, 0);
    // At 3.5 m/s, 2 m take about 0.6 s, or 34 frames, before speeding up and slowing down are
    // added, so 120 leave ample room.
    EXPECT_LT(frames, 60 * 2);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, StoppedItStandsWithItsPathAndGoesOnWhenLetGo) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    world.StepFrames(40, kFrame);
    agent->SetIsStopped(true);
    // Stopping is not instant: the agent gets a second to brake before its resting place is noted.
    world.StepFrames(60, kFrame);
    const Vector3 held = agent->transform()->position();
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    world.StepFrames(30, kFrame);
    EXPECT_LT(Flat(agent->transform()->position(), held), 0.01f);
    // Unlike ResetPath or disabling, stopping keeps the path, so letting go needs no new
    // destination.
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    ASSERT_GT(StepUntil(
                  world, [&] { return Arrived(*agent); }, 60 * 20),
              0);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, ResetPathStopsAndForgets) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    world.StepFrames(30, kFrame);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), NavMeshAgent::kInfinity);
    // The path is gone at once, but the body may still roll out, so the resting place is read a
    // second later.
    world.StepFrames(60, kFrame);
    const Vector3 rest = agent->transform()->position();
    world.StepFrames(30, kFrame);
    EXPECT_LT(Flat(agent->transform()->position(), rest), 0.01f);
    // With nothing to walk to, the destination reads as the agent's own position.
    EXPECT_NEAR(Flat(agent->destination(), rest), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, WithoutUpdatePositionTheTransformStaysBehind) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    const Quaternion facing = agent->transform()->rotation();
    ASSERT_TRUE(agent->SetDestination(house.westCorner + Vector3(0, 0, 3)));
    world.StepFrames(60, kFrame);
    // Both comparisons are exact, since the agent must not write to the transform at all. Its own
    // simulated position still moves on, and is read through nextPosition.
    EXPECT_EQ(agent->transform()->position(), house.westCorner);
    EXPECT_EQ(agent->transform()->rotation(), facing);
    EXPECT_GT(Flat(agent->nextPosition(), house.westCorner), 1.0f);
}

TEST(NavMeshAgentTest, ItTurnsTowardWhereItWalksAtItsAngularSpeed) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.eastCorner);
    agent->SetAngularSpeed(90.0f);
    // Facing +z; sent toward -x along the south wall.
    ASSERT_TRUE(agent->SetDestination(house.eastCorner + Vector3(-1.5f, 0, 0)));
    // The first frame goes to planning the path; turning is measured over the 30 that follow.
    world.StepFrames(1, kFrame);
    world.StepFrames(30, kFrame);  // half a second: at most 45 degrees
    const float yaw = agent->transform()->eulerAngles().y;
    // Facing +z is yaw 0 and -x is yaw 270, so the short way turns down through 360. After 45
    // degrees the yaw is 315, which may also be given as -45; the remainder maps both to a
    // difference of 0.
    EXPECT_NEAR(std::remainder(yaw - 315.0f, 360.0f), 0.0f, 2.0f);
}

TEST(NavMeshAgentTest, TwoAgentsPassEachOtherInTheDoorway) {
    TestWorld world;
    TestHouse::Build();
    // Both stand on the doorway's centre line, z = 2, with goals on the opposite side, so they
    // meet head-on and one has to give way.
    NavMeshAgent* a = MakeAgent("A", Vector3(-2.0f, 0, 2.0f));
    NavMeshAgent* b = MakeAgent("B", Vector3(2.0f, 0, 2.0f));
    ASSERT_TRUE(a->SetDestination(Vector3(2.5f, 0, 2.0f)));
    ASSERT_TRUE(b->SetDestination(Vector3(-2.5f, 0, 2.0f)));
    float closest = 100;
    const int frames = StepUntil(
        world, [&] { return Arrived(*a) && Arrived(*b); }, 60 * 20,
        [&] {
            closest =
                std::min(closest, Flat(a->transform()->position(), b->transform()->position()));
        });
    ASSERT_GT(frames, 0);
    // Two agents of radius 0.3 touch at 0.6 m between centres. The bound lets them squeeze closer
    // in the doorway but not walk through each other.
    EXPECT_GT(closest, 0.3f);
}

TEST(NavMeshAgentTest, RebakingKeepsAgentsOnTheirWay) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner));
    world.StepFrames(30, kFrame);
    // The bake replaces the mesh under a walking agent. It must be on the new one straight away
    // and reach its goal without being sent again.
    ASSERT_TRUE(NavMesh::Rebake());
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_GT(StepUntil(
                  world, [&] { return Arrived(*agent); }, 60 * 20),
              0);
    EXPECT_NEAR(Flat(agent->transform()->position(), house.eastCorner), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, MovingTheDestinationNearbyKeepsThePathKnown) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    NavMeshAgent* agent = MakeAgent("Walker", house.westCorner);
    Vector3 goal = house.eastCorner;
    ASSERT_TRUE(agent->SetDestination(goal));
    // The first path needs this frame; without it the pending count would include the initial
    // request.
    world.StepFrames(1, kFrame);
    int pending = 0;
    const int frames = StepUntil(
        world, [&] { return Arrived(*agent); }, 60 * 25,
        [&] {
            // One centimetre a frame is 0.6 m/s, slower than the agent walks, so it can catch up.
            // The goal never goes past z = -1.6.
            goal.z = std::min(goal.z + 0.01f, -1.6f);  // creeps along the room's south side
            agent->SetDestination(goal);
            // Read right after SetDestination, before any frame could settle a request, so even a
            // brief pending state would be counted.
            pending += agent->pathPending();
        });
    ASSERT_GT(frames, 0);
    EXPECT_EQ(pending, 0);
    // Measured against the moved goal, not the corner it was first sent to.
    EXPECT_NEAR(Flat(agent->transform()->position(), goal), 0.0f, 0.01f);
}

TEST(NavMeshAgentTest, ACrowdOfManyAndAWideAgentAllWalk) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        // Four rows of ten: x runs from -5.5 to -1.0 and z from -3.5 to -1.4. Agent 13, for
        // instance, stands at (-4.0, -2.8). With a radius of 0.15 the neighbours, 0.5 m apart, do
        // not overlap at the start.
        const Vector3 at(-5.5f + 0.5f * float(i % 10), 0, -3.5f + 0.7f * float(i / 10));
        agents.push_back(MakeAgent("Crowd", at, 0.15f));
    }
    // Five times the usual radius: being so wide must not keep an agent off the mesh or from
    // getting a path.
    agents.push_back(MakeAgent("Wide", house.eastCorner + Vector3(0, 0, 3.0f), 1.5f));
    for (NavMeshAgent* a : agents)
        EXPECT_TRUE(a->isOnNavMesh());
    for (NavMeshAgent* a : agents)
        ASSERT_TRUE(a->SetDestination(a->transform()->position() + Vector3(0.5f, 0, 0)));
    world.StepFrames(60, kFrame);
    int moved = 0;
    // Counts agents that hold a path and are on the mesh after a second. Distance covered is not
    // measured, since a dense crowd may hold some of them up.
    for (NavMeshAgent* a : agents)
        moved += a->hasPath() && a->isOnNavMesh();
    EXPECT_EQ(moved, int(agents.size()));
}

TEST(NavMeshAgentTest, SettingsAreAuthoredFields) {
    TestWorld world;
    // There is no house or mesh here; settings must work on an agent that has no place to stand.
    auto* agent = GameObject::Create("A")->AddComponent<NavMeshAgent>();
    agent->SetSpeed(2.0f);
    agent->SetStoppingDistance(0.5f);
    agent->SetAreaMask(1);
    Json j = Fields::Write(*agent);
    EXPECT_EQ(j["speed"], 2.0f);
    EXPECT_EQ(j["stoppingDistance"], 0.5f);
    EXPECT_EQ(j["areaMask"], 1);
    auto* other = GameObject::Create("B")->AddComponent<NavMeshAgent>();
    j["speed"] = -3.0f;
    // The negative speed is not reported as a problem; it is raised to zero, and the remaining
    // fields are still read.
    EXPECT_TRUE(Fields::Read(j, *other).empty());
    EXPECT_EQ(other->speed(), 0.0f);  // no negative speeds
    EXPECT_EQ(other->stoppingDistance(), 0.5f);
}

}  // namespace
}  // namespace engine
