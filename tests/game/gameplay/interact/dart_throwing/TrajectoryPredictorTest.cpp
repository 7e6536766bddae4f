// The dotted preview of a dart's flight: 50 points stepped with gravity and drag, cut where it
// meets the board's scoring layer, with the marker floating just off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/physics/Physics.h"
#include "tests/game/gameplay/interact/dart_throwing/DartsTestSupport.h"

namespace game {
namespace {

using dart_testing::DartFixture;
using engine::GameObject;
using engine::Vector3;

class TrajectoryPredictorTest : public DartFixture {
protected:
    void SetUp() override {
        DartFixture::SetUp();
        predictor = MakePredictor();
        line = predictor->trajectoryLine.get();
        ASSERT_NE(line, nullptr) << "the line is taken from its own object";
        Frame();
    }
    bool MarkerShown() const { return predictor->hitMarker->gameObject()->activeSelf(); }

    TrajectoryPredictor* predictor = nullptr;
    engine::LineRenderer* line = nullptr;
    const Vector3 start{0, 1.5f, 0};
    const Vector3 forward{0, 0, 1};
};

TEST_F(TrajectoryPredictorTest, FiftyPointsEachAStepOfGravityThenDrag) {
    struct Case {
        float speed, mass, drag;
    };
    const Vector3 g = engine::Physics::gravity();
    for (const Case& c : std::vector<Case>{{8.6f, 1, 0}, {8.6f, 1, 0.5f}, {6, 2, 2}}) {
        SCOPED_TRACE(c.drag);
        predictor->PredictTrajectory(forward, start, c.speed, c.mass, c.drag);
        ASSERT_EQ(line->positionCount(), 50);
        EXPECT_EQ(line->GetPosition(0), start);
        // The impulse's speed, then each step: velocity = clamp01(1 - drag x 0.025) x
        // (velocity + gravity x 0.025), position += velocity x 0.025.
        Vector3 v = forward * (c.speed / c.mass);
        Vector3 p = start;
        for (int i = 1; i < 50; ++i) {
            v = std::clamp(1 - c.drag * 0.025f, 0.0f, 1.0f) * (v + g * 0.025f);
            p += v * 0.025f;
            ASSERT_NEAR(glm::distance(line->GetPosition(i), p), 0, 1e-4f) << "point " << i;
        }
        EXPECT_FALSE(MarkerShown());
    }

    // Drag slows the flight: the path is shorter, and a drag that stops a body within a step
    // leaves every point at the start.
    predictor->PredictTrajectory(forward, start, 8.6f, 1, 0);
    const float free = line->GetPosition(49).z;
    predictor->PredictTrajectory(forward, start, 8.6f, 1, 4);
    EXPECT_LT(line->GetPosition(49).z, free);
    predictor->PredictTrajectory(forward, start, 8.6f, 1, 40);
    EXPECT_EQ(line->GetPosition(49), start);
}

TEST_F(TrajectoryPredictorTest, ThePathEndsOnTheBoardWithTheMarkerJustOffIt) {
    MakeWall("Board", 2, dart_testing::kScoreLayer);
    Frame();
    predictor->PredictTrajectory(forward, start, 8.6f, 1, 0);
    const int count = line->positionCount();
    ASSERT_GT(count, 2);
    ASSERT_LT(count, 50);
    const Vector3 hit = line->GetPosition(count - 1);
    EXPECT_NEAR(hit.z, 2 - 0.01f, 5e-3f) << "on the board's face";
    EXPECT_LT(line->GetPosition(count - 2).z, hit.z);
    ASSERT_TRUE(MarkerShown());
    const Vector3 marker = predictor->hitMarker->position();
    EXPECT_NEAR(glm::distance(marker, hit + Vector3(0, 0, -0.025f)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(predictor->hitMarker->forward(), Vector3(0, 0, -1)), 1, 1e-4f)
        << "facing along the board's normal";

    // Thrown too weakly to reach it, the path runs its 50 points and the marker hides.
    predictor->PredictTrajectory(forward, start, 1, 1, 0);
    EXPECT_EQ(line->positionCount(), 50);
    EXPECT_FALSE(MarkerShown());
}

TEST_F(TrajectoryPredictorTest, OnlyTheBoardsScoringLayerStopsThePath) {
    // A hand, a dart stuck in front of the board, a trigger: none of them is the board.
    MakeWall("Hand", 0.5f, interact_testing::kDefaultLayer);
    MakeWall("Furniture", 1, interact_testing::kInteractableLayer);
    GameObject* trigger = MakeWall("Trigger", 1.5f, dart_testing::kScoreLayer);
    trigger->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    MakeWall("Board", 2, dart_testing::kScoreLayer);
    Frame();
    predictor->PredictTrajectory(forward, start, 8.6f, 1, 0);
    const int count = line->positionCount();
    ASSERT_LT(count, 50);
    EXPECT_NEAR(line->GetPosition(count - 1).z, 2 - 0.01f, 5e-3f);
}

TEST_F(TrajectoryPredictorTest, LineAndMarkerShowAndHideTogether) {
    predictor->SetTrajectoryVisible(false);
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(MarkerShown());
    predictor->SetTrajectoryVisible(true);
    EXPECT_TRUE(line->enabled());
    EXPECT_TRUE(MarkerShown());
    // Enabled again, the marker waits for a hit.
    predictor->SetEnabled(false);
    predictor->SetEnabled(true);
    EXPECT_FALSE(MarkerShown());
}

}  // namespace
}  // namespace game
