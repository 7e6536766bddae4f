// The walking characters' navigation wrapper in the test house: moves, arrivals and their
// order, follows, callbacks, snapping and turns.
#include "game/utils/LMNavMeshAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Vector3;
using engine::testing::TestHouse;
using engine::testing::TestWorld;

// Loop bounds below are written as 60 times the seconds allowed, so they depend on this frame
// length.
constexpr float kFrame = 1.0f / 60.0f;

// Distance on the ground plane. Height is left out, so a difference in y does not count against an
// arrival.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A character with an agent and the wrapper under test, plus a journal that records events in the
// order they come. The listeners capture `this`, so a Walker must stay where it was built and must
// not be copied or moved.
struct Walker {
    GameObject* go;
    NavMeshAgent* agent;
    LMNavMeshAgent* wrapper;
    std::vector<std::string> journal;

    Walker(const Vector3& at, float stoppingDistance, bool disableWhenIdle = false) {
        go = GameObject::Create("Father");
        go->transform()->SetPosition(at);
        agent = go->AddComponent<NavMeshAgent>();
        agent->SetRadius(0.3f);
        agent->SetHeight(1.8f);
        agent->SetStoppingDistance(stoppingDistance);
        // Added after the agent, since the wrapper falls back on the agent of its own object when
        // it is given none.
        wrapper = go->AddComponent<LMNavMeshAgent>();
        wrapper->disableAgentWhenIdle = disableWhenIdle;
        wrapper->onStartMoving.Add(this, [this] { journal.push_back("start"); });
        wrapper->onDestinationReach.Add(this, [this] { journal.push_back("reached"); });
    }
    // Makes a callback that writes `what` into the journal. The text is copied into the callback,
    // but the Walker is held by address and must outlive it.
    LMNavMeshAgent::Callback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    int Count(const std::string& what) const {
        return int(std::count(journal.begin(), journal.end(), what));
    }
    Vector3 position() const { return go->transform()->position(); }
};

// Frames until the journal holds `what` `times` times; false when `seconds` run out.
bool StepUntilNoted(TestWorld& world, Walker& w, const std::string& what, float seconds,
                    int times = 1) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
        world.StepFrames(1, kFrame);
        // The count runs over the whole journal, not just the entries added during this call.
        // Waiting for a second arrival therefore takes times = 2.
        if (w.Count(what) >= times) return true;
    }
    return false;
}

TEST(LMNavMeshAgent, WalksToTheOtherRoomAroundTheFurnitureAndReportsArrivalInOrder) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.westCorner, 0.5f, /*disableWhenIdle=*/true);
    w.wrapper->GoTo(house.eastCorner, [&w] {
        // Notes the agent's state at the moment of the callback, which shows whether the agent is
        // switched off before or after it.
        w.journal.push_back(w.agent->enabled() ? "callback, agent on" : "callback, agent off");
    });
    // The start is reported inside GoTo itself, before a frame has run.
    EXPECT_EQ(w.journal, std::vector<std::string>{"start"});

    // Counts the frames in which the walker's centre is inside the table, the bed or the wall. One
    // such frame is enough to fail.
    int trespass = 0;
    bool arrived = false;
    for (int i = 0; i < 60 * 20 && !arrived; ++i) {
        world.StepFrames(1, kFrame);
        const Vector3 p = w.position();
        const bool inTable = p.x > -3.4f && p.x < -1.8f && p.z > -1.2f && p.z < 0.0f;
        const bool inBed = p.x > 1.6f && p.x < 3.2f && p.z > -1.3f && p.z < 0.7f;
        // The wall stands at x = 0 and is open only between the doorway's z limits, so crossing it
        // elsewhere counts as trespass.
        const bool inWall = std::fabs(p.x) < 0.1f &&
                            (p.z < TestHouse::kDoorwayMinZ || p.z > TestHouse::kDoorwayMaxZ);
        trespass += inTable || inBed || inWall;
        arrived = w.Count("reached") > 0;
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(trespass, 0);
    // Fixes the order at arrival: the agent goes off, the move's callback runs, then
    // onDestinationReach fires.
    EXPECT_EQ(w.journal, (std::vector<std::string>{"start", "callback, agent off", "reached"}));
    // The stopping distance of 0.5 plus a little slack.
    EXPECT_LE(Flat(w.position(), house.eastCorner), 0.55f);
    EXPECT_GT(w.position().x, 3.5f);

    // Idle now: nothing more is reported.
    world.StepFrames(60, kFrame);
    EXPECT_EQ(w.journal.size(), 3u);
}

TEST(LMNavMeshAgent, ArrivalIsNotTestedWhileThePathIsComputed) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.0f);
    // The distance left is zero from the outset, so a test made before the path is ready would
    // report arrival in the first frame. It must come in the second.
    w.wrapper->GoTo(house.eastCorner, w.Note("callback"));  // where it stands
    world.StepFrames(1, kFrame);
    EXPECT_EQ(w.Count("callback"), 0);
    world.StepFrames(1, kFrame);
    EXPECT_EQ(w.Count("callback"), 1);
    EXPECT_EQ(w.Count("reached"), 1);
}

TEST(LMNavMeshAgent, ADisabledAgentIsNotTestedForArrivalUntilItIsEnabledAgain) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    const Vector3 goal = house.eastCorner + Vector3(0, 0, 2.0f);
    w.wrapper->GoTo(goal, w.Note("callback"));
    // Switching the agent off suspends the move without dropping it. The walker stands still for
    // two seconds, then finishes after SetAgentEnable(true) with no new GoTo, and the original
    // callback still runs.
    w.wrapper->SetAgentEnable(false);
    world.StepFrames(120, kFrame);
    EXPECT_EQ(w.Count("callback"), 0);
    EXPECT_EQ(w.Count("reached"), 0);
    EXPECT_LT(Flat(w.position(), house.eastCorner), 0.05f);

    w.wrapper->SetAgentEnable(true);
    ASSERT_TRUE(StepUntilNoted(world, w, "callback", 5));
    EXPECT_EQ(w.Count("reached"), 1);
    EXPECT_LE(Flat(w.position(), goal), 0.25f);
}

TEST(LMNavMeshAgent, SnappingStopsCloseForOneMoveOnly) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 1.0f);
    const Vector3 first = house.eastCorner + Vector3(0, 0, 3.0f);
    w.wrapper->GoTo(first, w.Note("first"), /*snapDestination=*/true);
    // Snapping swaps the agent's stopping distance of 1.0 for 0.1, and the next plain GoTo has to
    // put 1.0 back.
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 0.1f);
    ASSERT_TRUE(StepUntilNoted(world, w, "first", 5));
    EXPECT_LE(Flat(w.position(), first), 0.1f + 0.02f);

    w.wrapper->GoTo(house.eastCorner, w.Note("second"));
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f);
    ASSERT_TRUE(StepUntilNoted(world, w, "second", 5));
    const float left = Flat(w.position(), house.eastCorner);
    EXPECT_LE(left, 1.0f);
    // The lower bound shows that the walker really stopped early again; had the snap distance
    // stayed, it would have ended about 0.1 away.
    EXPECT_GT(left, 0.7f);
}

TEST(LMNavMeshAgent, ANewMoveBeforeArrivalReplacesTheCallback) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    w.wrapper->GoTo(house.eastCorner + Vector3(0, 0, 4.0f), w.Note("first"));
    world.StepFrames(10, kFrame);
    w.wrapper->GoTo(house.eastCorner + Vector3(-1.5f, 0, 0), w.Note("second"));
    ASSERT_TRUE(StepUntilNoted(world, w, "second", 5));
    // Two more seconds give the replaced move time to report, if it were still alive. Both moves
    // count as started, but only one arrival is reported.
    world.StepFrames(120, kFrame);
    EXPECT_EQ(w.Count("first"), 0);
    EXPECT_EQ(w.Count("second"), 1);
    EXPECT_EQ(w.Count("reached"), 1);
    EXPECT_EQ(w.Count("start"), 2);
}

TEST(LMNavMeshAgent, ArrivalKeepsTheCallbackForMovesThatBringNone) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    w.wrapper->GoTo(house.eastCorner + Vector3(0, 0, 2.0f), w.Note("callback"));
    // The callback runs before "reached" is noted, so once this wait ends it has been counted.
    ASSERT_TRUE(StepUntilNoted(world, w, "reached", 5));
    EXPECT_EQ(w.Count("callback"), 1);
    // A destination given straight to the wrapper is a move without a move start.
    w.wrapper->SetDestination(house.eastCorner);
    // Two arrivals in total, as the journal still holds the first. The callback given to GoTo is
    // kept after it has run, so this move runs it again.
    ASSERT_TRUE(StepUntilNoted(world, w, "reached", 5, 2));
    EXPECT_EQ(w.Count("callback"), 2);
    // GoTo without a callback replaces it with none.
    w.wrapper->GoTo(house.eastCorner + Vector3(0, 0, 2.0f));
    ASSERT_TRUE(StepUntilNoted(world, w, "reached", 5, 3));
    EXPECT_EQ(w.Count("callback"), 2);
}

TEST(LMNavMeshAgent, ACallbackMayStartTheNextMove) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f, /*disableWhenIdle=*/true);
    const Vector3 second = house.eastCorner + Vector3(-2.0f, 0, 0);
    // The inner GoTo runs while the first arrival is still being reported. It must not be undone
    // by what is left of that arrival.
    w.wrapper->GoTo(house.eastCorner + Vector3(0, 0, 2.0f), [&] {
        w.journal.push_back("first");
        w.wrapper->GoTo(second, w.Note("second"));
    });
    ASSERT_TRUE(StepUntilNoted(world, w, "second", 10));
    // The second "start" comes before the first "reached", because the callback starts the next
    // move before onDestinationReach fires for the old one.
    EXPECT_EQ(w.journal, (std::vector<std::string>{"start", "first", "start", "reached", "second",
                                                   "reached"}));
    EXPECT_LE(Flat(w.position(), second), 0.25f);
    // The agent has to be on for the second walk and goes off only when that one ends.
    EXPECT_FALSE(w.agent->enabled());
}

TEST(LMNavMeshAgent, AFollowTracksItsTargetAndReportsOneArrival) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.westCorner, 0.5f);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(house.westCorner + Vector3(0, 0, 3.0f));
    w.wrapper->Follow(ball->transform(), w.Note("caught"));
    // The ball rolls east for two seconds, slower than the walker.
    bool caught = false;
    for (int i = 0; i < 60 * 10 && !caught; ++i) {
        // One unit per second for 120 frames, so the ball ends two units east of where it began.
        if (i < 120) ball->transform()->Translate(Vector3(1.0f * kFrame, 0, 0));
        world.StepFrames(1, kFrame);
        caught = w.Count("caught") > 0;
    }
    ASSERT_TRUE(caught);
    // Stopping distance 0.5 plus slack for a target that may still be moving.
    EXPECT_LE(Flat(w.position(), ball->transform()->position()), 0.6f);
    EXPECT_EQ(w.Count("reached"), 1);

    // Still enabled, it keeps following, but reports nothing until a new move starts.
    ball->transform()->SetPosition(house.westCorner + Vector3(0, 0, 1.0f));
    world.StepFrames(60 * 3, kFrame);
    EXPECT_LE(Flat(w.position(), ball->transform()->position()), 0.6f);
    EXPECT_EQ(w.Count("reached"), 1);
    EXPECT_EQ(w.Count("caught"), 1);

    w.wrapper->GoTo(house.westCorner, w.Note("home"));
    ASSERT_TRUE(StepUntilNoted(world, w, "home", 5));
    EXPECT_EQ(w.Count("reached"), 2);
    // A fixed destination no longer follows the ball.
    ball->transform()->SetPosition(house.westCorner + Vector3(0, 0, 3.0f));
    world.StepFrames(60, kFrame);
    EXPECT_LE(Flat(w.position(), house.westCorner), 0.55f);
}

TEST(LMNavMeshAgent, SpeedIsTheAgentsVelocity) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    EXPECT_EQ(w.wrapper->Speed(), 0.0f);
    w.wrapper->GoTo(house.eastCorner + Vector3(0, 0, 4.0f));
    // 40 frames let the agent pick up speed. Speed is compared with the length of the velocity, so
    // it is a magnitude and not a direction.
    world.StepFrames(40, kFrame);
    EXPECT_NEAR(w.wrapper->Speed(), glm::length(w.agent->velocity()), 1e-6f);
    EXPECT_GT(w.wrapper->Speed(), 1.0f);
}

TEST(LMNavMeshAgent, TurnsToLookAtOrAlongATargetInAThirdOfASecond) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    GameObject* tv = GameObject::Create("TV");
    tv->transform()->SetPosition(house.eastCorner + Vector3(-3.0f, 1.0f, 0));
    w.wrapper->LookAt(tv->transform());
    // 9 of the 20 frames in a third of a second, so the turn must still be under way.
    world.StepFrames(9, 1.0f / 60.0f);
    const float halfway = w.go->transform()->eulerAngles().y;
    // The remainder folds the difference into -180..180, so a heading of -90 counts the same as
    // 270. The TV lies towards -X, which is heading 270.
    EXPECT_GT(std::fabs(std::remainder(halfway - 270.0f, 360.0f)), 5.0f);
    // 9 + 12 = 21 frames, one more than the turn takes.
    world.StepFrames(12, 1.0f / 60.0f);
    EXPECT_NEAR(std::remainder(w.go->transform()->eulerAngles().y - 270.0f, 360.0f), 0, 0.5f);

    GameObject* chair = GameObject::Create("Chair");
    chair->transform()->SetEulerAngles(Vector3(0, 135, 0));
    // RotateAlong takes the target's own heading, 135, wherever the target stands; LookAt turns
    // towards its position.
    w.wrapper->RotateAlong(chair->transform());
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_NEAR(std::remainder(w.go->transform()->eulerAngles().y - 135.0f, 360.0f), 0, 0.5f);

    // Straight above: there is no heading to turn to.
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition(w.position() + Vector3(0, 2, 0));
    w.wrapper->LookAt(lamp->transform());
    // Long enough for a full turn, so a heading still at 135 means that none was started.
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_NEAR(std::remainder(w.go->transform()->eulerAngles().y - 135.0f, 360.0f), 0, 0.5f);
}

TEST(LMNavMeshAgent, DestroyingTheWrapperKillsItsTurns) {
    TestWorld world;
    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    GameObject* tv = GameObject::Create("TV");
    tv->transform()->SetPosition(house.eastCorner + Vector3(-3.0f, 0, 0));
    w.wrapper->LookAt(tv->transform());
    // 6 of 20 frames: the turn must be unfinished, or the check after the destruction would prove
    // nothing.
    world.StepFrames(6, 1.0f / 60.0f);
    // The turn is registered with the wrapper as its target, which is how it can be found and
    // killed along with it.
    EXPECT_TRUE(engine::Tweens::IsTweening(w.wrapper));
    const float yaw = w.go->transform()->eulerAngles().y;
    engine::Object::DestroyImmediate(w.wrapper);
    // Longer than the rest of the turn would take; the object itself lives on, so a surviving
    // tween would show in its yaw.
    world.StepFrames(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(w.go->transform()->eulerAngles().y, yaw);
}

TEST(LMNavMeshAgent, WithoutAnAgentItSaysSoAndDoesNothing) {
    TestWorld world;
    auto* lone = GameObject::Create("Lone")->AddComponent<LMNavMeshAgent>();
    engine::Log::ClearRecent();
    int starts = 0;
    // The address of `starts` only identifies the listener.
    lone->onStartMoving.Add(&starts, [&starts] { ++starts; });
    lone->GoTo(Vector3(1, 0, 1));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "LMNavMeshAgent.GoTo on 'Lone': no navigation agent"));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(lone->Speed(), 0.0f);
    // The wrapper's own frame update must also cope with having no agent.
    world.StepFrames(2);

    TestHouse house = TestHouse::Build();
    Walker w(house.eastCorner, 0.2f);
    engine::Log::ClearRecent();
    w.wrapper->Follow(nullptr, w.Note("never"));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "nothing to follow"));
    // A refused follow reports no start and does not run its callback.
    EXPECT_TRUE(w.journal.empty());
}

TEST(LMNavMeshAgent, TheAgentIsAnAuthoredReferenceDefaultingToItsOwn) {
    TestWorld world;
    GameObject* body = GameObject::Create("Body");
    auto* own = body->AddComponent<NavMeshAgent>();
    GameObject* other = GameObject::Create("Other");
    auto* elsewhere = other->AddComponent<NavMeshAgent>();
    auto* wrapper = body->AddComponent<LMNavMeshAgent>();
    EXPECT_EQ(wrapper->Agent(), own);
    // An agent set by hand replaces the default, even one on another object.
    wrapper->SetAgent(elsewhere);
    EXPECT_EQ(wrapper->Agent(), elsewhere);
    wrapper->disableAgentWhenIdle = true;
    // Writes the component's fields as JSON, to show that both the agent reference and the idle
    // flag are saved under these keys.
    const engine::Json j = engine::Fields::Write(*wrapper);
    EXPECT_TRUE(j.contains("agent"));
    EXPECT_EQ(j["disableAgentWhenIdle"], true);
}

}  // namespace
}  // namespace game
