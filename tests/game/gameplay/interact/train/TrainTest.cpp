// The toy train: it sets off from three quarters of a lap at once, the table starts and stops
// it where it stands, laps wrap, and every carriage stands its share of a lap from the engine,
// round the lap either way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/VectorMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/SplineContainer.h"
#include "game/gameplay/interact/interact_items/train/TrainCarriage.h"
#include "game/gameplay/interact/interact_items/train/TrainEngine.h"
#include "game/gameplay/interact/interact_items/train/TrainTable.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Builds a track, an engine and a table in code. The engine is left inactive so that a test can
// still change its start value or lap length; the test then activates it, directly or through
// StartTrain.
class TrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* track = GameObject::Create("Track");
        spline = track->AddComponent<engine::SplineContainer>();
        // Four corners of a square two units wide, centred on the origin and flat in y. Closing
        // the spline joins the last knot to the first, so rail values 0 and 1 meet.
        spline->knots = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
        spline->closed = true;

        GameObject* go = GameObject::Create("TrainEngine");
        // Deactivated before the component is added, because the engine takes its starting time
        // when it is activated and would otherwise miss what a test sets first.
        go->SetActive(false);
        loco = go->AddComponent<TrainEngine>();
        // The three handlers write to one list, so the tests can check the order of the events as
        // well as their number.
        loco->onStartMove.AddListener(this, [this] { events.push_back("startMove"); });
        loco->onStopMove.AddListener(this, [this] { events.push_back("stopMove"); });
        loco->onStop.Add(this, [this] { events.push_back("stop"); });
        table = GameObject::Create("Table")->AddComponent<TrainTable>();
        table->trainEngine = loco;
    }

    // Makes a carriage on the shared track. It is activated last, once engine, spline and offset
    // are set, so it never runs half wired.
    TrainCarriage* MakeCarriage(const std::string& name, float offset) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* carriage = go->AddComponent<TrainCarriage>();
        carriage->engine = loco;
        carriage->spline = spline;
        carriage->offsetValue = offset;
        go->SetActive(true);
        return carriage;
    }
    // Activates the engine and steps one frame, because activation alone sets the time and the
    // frame is what sets it moving. Anything a test wants to change on the engine must be set
    // before this call.
    void StartTrain() {
        loco->gameObject()->SetActive(true);
        world.StepFrames(1, kDt);
    }

    // The frame step, twenty to the second. It also bounds how far past zero the time can be just
    // after a lap ends.
    static constexpr float kDt = 0.05f;
    engine::testing::TestWorld world;
    engine::SplineContainer* spline = nullptr;
    TrainEngine* loco = nullptr;
    TrainTable* table = nullptr;
    std::vector<std::string> events;
};

TEST_F(TrainTest, AtCreationItStandsAtThreeQuartersOfALapAndSetsOffAtOnce) {
    loco->gameObject()->SetActive(true);
    // Three quarters of a ten second lap: 0.75 * 10 = 7.5.
    EXPECT_FLOAT_EQ(loco->CurrentTime(), 7.5f);
    EXPECT_FALSE(loco->IsMoving());
    world.StepFrames(1, kDt);
    EXPECT_TRUE(loco->IsMoving());
    EXPECT_EQ(events, std::vector<std::string>{"startMove"});
}

TEST_F(TrainTest, TheTableStopsItWhereItStandsAndStartsItAgainFromThere) {
    StartTrain();
    world.Advance(1, kDt);
    EXPECT_TRUE(table->CanInteract(nullptr));
    table->Interact(nullptr);
    EXPECT_FALSE(loco->IsMoving());
    const float stoodAt = loco->CurrentTime();
    world.Advance(2, kDt);
    EXPECT_FLOAT_EQ(loco->CurrentTime(), stoodAt);
    table->Interact(nullptr);
    world.Advance(0.5f, kDt);
    EXPECT_NEAR(loco->CurrentTime(), stoodAt + 0.5f, 1e-3f);
    // Stopping raises stopMove and then stop, while starting raises startMove alone, both for the
    // first departure and for the restart.
    EXPECT_EQ(events, (std::vector<std::string>{"startMove", "stopMove", "stop", "startMove"}));
}

TEST_F(TrainTest, ALapEndsAtItsDurationDroppingTheOvershootAndCounts) {
    StartTrain();
    EXPECT_EQ(loco->CurrentRound(), 0);
    // 2.5 s were left of the first lap.
    world.Advance(2.5f, kDt);
    EXPECT_EQ(loco->CurrentRound(), 1);
    // The time goes back to zero at the lap's end and does not carry the remainder over, so at
    // most one frame's step can have built up since. The small margin is for float rounding.
    EXPECT_LE(loco->CurrentTime(), kDt + 1e-4f);
    // Another ten seconds is one whole lap from near zero, enough for exactly one more count.
    world.Advance(10, kDt);
    EXPECT_EQ(loco->CurrentRound(), 2);
    EXPECT_TRUE(loco->IsMoving());
    EXPECT_GE(loco->GetRailValue(), 0);
    EXPECT_LE(loco->GetRailValue(), 1);
}

// Offset share, the rail value it is placed at.
struct Placement {
    const char* name;
    float offset;
    float railValue;
};

class TrainPlacementTest : public TrainTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(TrainPlacementTest, TheCarriageStandsOnTheTrackRoundTheLap) {
    const Placement& p = GetParam();
    // The engine at three quarters of a lap, standing.
    loco->gameObject()->SetActive(true);
    TrainCarriage* carriage = MakeCarriage(p.name, p.offset);
    // Two toggles cancel out: the table sets the engine moving, then its own start in the next
    // frame stops it. It is left standing at 0.75, which the expected rail values rely on.
    table->Interact(nullptr);  // started before its own start toggles it back
    world.StepFrames(1, kDt);
    ASSERT_FALSE(loco->IsMoving());
    // The offset is added to the engine's 0.75 and whole laps are taken off or added: 0.75 + 0.4 =
    // 1.15 gives 0.15, and 0.75 - 1.25 = -0.5 gives 0.5.
    EXPECT_NEAR(carriage->RailValue(), p.railValue, 1e-4f);
    ExpectNear(carriage->transform()->position(), spline->EvaluatePosition(p.railValue));
    ExpectNear(carriage->transform()->forward(), spline->EvaluateTangent(p.railValue));
    ExpectNear(carriage->transform()->up(), Vector3(0, 1, 0), 1e-2f);
}

// The cases cover no offset, an offset that stays within the lap on either side, one that passes
// each end, and one longer than a lap. The names become part of the test names, so they must be
// plain identifiers without spaces.
INSTANTIATE_TEST_SUITE_P(
    Offsets, TrainPlacementTest,
    ::testing::Values(Placement{"TheEnginesOwnModel", 0, 0.75f}, Placement{"Ahead", 0.1f, 0.85f},
                      Placement{"AheadPastTheEnd", 0.4f, 0.15f}, Placement{"Behind", -0.1f, 0.65f},
                      Placement{"BehindPastTheStart", -0.9f, 0.85f},
                      Placement{"AFullLapBehind", -1.25f, 0.5f}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST_F(TrainTest, ACarriageBehindTheEngineNearTheStartWrapsToTheEndOfTheLap) {
    // The engine at the very start of the track, the carriage a tenth of a lap behind it.
    loco->startRailValue = 0;
    // The start value has to be set before this activation, which turns it into the engine's time.
    loco->gameObject()->SetActive(true);
    TrainCarriage* carriage = MakeCarriage("Tail", -0.1f);
    table->Interact(nullptr);  // its start toggles it back: it stands
    world.StepFrames(1, kDt);
    ASSERT_FALSE(loco->IsMoving());
    EXPECT_NEAR(carriage->RailValue(), 0.9f, 1e-3f);
    ExpectNear(carriage->transform()->position(), spline->EvaluatePosition(0.9f));
    // Guards against clamping: a carriage held at 0 instead of wrapped to 0.9 would stand at the
    // start of the track.
    EXPECT_GT(engine::VectorMath::Distance(carriage->transform()->position(),
                                           spline->EvaluatePosition(0)),
              0.3f);
}

TEST_F(TrainTest, CarriagesFollowTheEngineAsItRuns) {
    StartTrain();
    TrainCarriage* carriage = MakeCarriage("Wagon", -0.05f);
    // Three seconds take the engine from 7.5 over the lap's end to about 0.5 s, a rail value near
    // 0.05, so the wagon is checked right beside the wrap.
    world.Advance(3, kDt);
    const float expected = loco->GetRailValue() - 0.05f;
    // Subtracting the floor brings a negative value back into the lap: -0.03 has floor -1 and
    // becomes 0.97.
    EXPECT_NEAR(carriage->RailValue(), expected - std::floor(expected), 1e-4f);
    ExpectNear(carriage->transform()->position(), spline->EvaluatePosition(carriage->RailValue()));
}

TEST_F(TrainTest, ALapOfNoLengthStandsAtTheStart) {
    // With no duration, time divided by duration has no meaning. The rail value must still be a
    // plain 0, since carriages are placed from it.
    loco->duration = 0;
    StartTrain();
    world.Advance(1, kDt);
    EXPECT_EQ(loco->GetRailValue(), 0);
}

}  // namespace
}  // namespace game
