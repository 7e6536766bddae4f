// A fish's swim: it curves to its target, slows while it turns back to one behind it, then
// levels out and rests; it never loses its heading when a level one does not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/VectorMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "game/gameplay/interact/interact_items/fish_tank/Fish.h"

namespace game {
namespace {

using engine::Vector3;
using engine::VectorMath;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class FishTest : public ::testing::Test {
protected:
    Fish* MakeFish(Vector3 position, Vector3 euler) {
        auto* fish = engine::GameObject::Create("Fish")->AddComponent<Fish>();
        fish->transform()->SetPosition(position);
        fish->transform()->SetEulerAngles(euler);
        return fish;
    }
    // Frames until the fish rests, at most `limit` seconds; the seconds taken.
    float SwimUntilRest(Fish* fish, float limit = 20) {
        float elapsed = 0;
        while (fish->IsMoving() && elapsed < limit) {
            world.StepFrames(1);
            elapsed += 1.0f / 60;
            EXPECT_TRUE(Finite(fish->transform()->position()));
            EXPECT_TRUE(Finite(fish->transform()->forward()));
            if (!Finite(fish->transform()->position())) break;
        }
        return elapsed;
    }

    engine::testing::TestWorld world;
};

TEST_F(FishTest, ItSwimsToATargetAheadThenTurnsLevelAndRests) {
    Fish* fish = MakeFish({0, 0, 0}, {0, 0, 0});
    const Vector3 target(0.2f, 0.3f, 1);
    fish->MoveTo(target);
    EXPECT_TRUE(fish->IsMoving());
    SwimUntilRest(fish);
    EXPECT_FALSE(fish->IsMoving());
    EXPECT_LE(VectorMath::Distance(fish->transform()->position(), target),
              fish->stopDistance + 0.01f);
    EXPECT_NEAR(fish->transform()->forward().y, 0, 1e-3f);
}

TEST_F(FishTest, ItRestsOnlyOnceTheLevelTurnIsOver) {
    Fish* fish = MakeFish({0, 0, 0}, {0, 0, 0});
    fish->MoveTo(Vector3(0, 0.5f, 0.5f));
    while (VectorMath::Distance(fish->transform()->position(), Vector3(0, 0.5f, 0.5f)) >
           fish->stopDistance)
        world.StepFrames(1);
    world.Advance(Fish::kLevelTurnTime - 0.1f);
    EXPECT_TRUE(fish->IsMoving());
    world.Advance(0.15f);
    EXPECT_FALSE(fish->IsMoving());
}

TEST_F(FishTest, ATargetBehindIsReachedMoreSlowlyThroughATurn) {
    Fish* ahead = MakeFish({0, 0, 0}, {0, 0, 0});
    Fish* behind = MakeFish({5, 0, 0}, {0, 0, 0});
    ahead->MoveTo(Vector3(0, 0, 1));
    behind->MoveTo(Vector3(5.3f, 0, -1));
    const Vector3 start = behind->transform()->position();
    world.StepFrames(1);
    // Turning back it goes at the turning speed.
    EXPECT_NEAR(VectorMath::Distance(behind->transform()->position(), start),
                behind->rotateSwimSpeed / 60, 1e-4f);
    const float aheadTime = SwimUntilRest(ahead);
    const float behindTime = SwimUntilRest(behind) + aheadTime;
    EXPECT_FALSE(behind->IsMoving());
    EXPECT_GT(behindTime, aheadTime);
}

TEST_F(FishTest, StopMovingEndsTheSwimWhereItIs) {
    Fish* fish = MakeFish({0, 0, 0}, {0, 0, 0});
    fish->MoveTo(Vector3(0, 0, 2));
    world.Advance(1);
    fish->StopMoving();
    EXPECT_FALSE(fish->IsMoving());
    const Vector3 stopped = fish->transform()->position();
    world.Advance(1);
    EXPECT_EQ(fish->transform()->position(), stopped);
    fish->SetPosition({1, 2, 3});
    EXPECT_EQ(fish->transform()->position(), Vector3(1, 2, 3));
}

// Headings without a horizontal part, and a target straight behind: the swim still gets there,
// and no heading is made from a zero vector.
struct AwkwardSwim {
    const char* name;
    Vector3 euler;   // the fish's start facing
    Vector3 target;  // from the fish at the origin
};

class FishAwkwardTest : public FishTest, public ::testing::WithParamInterface<AwkwardSwim> {};

TEST_P(FishAwkwardTest, TheFishArrivesWithAFiniteHeading) {
    const AwkwardSwim& swim = GetParam();
    Fish* fish = MakeFish({0, 0, 0}, swim.euler);
    fish->MoveTo(swim.target);
    SwimUntilRest(fish);
    EXPECT_FALSE(fish->IsMoving());
    EXPECT_LE(VectorMath::Distance(fish->transform()->position(), swim.target),
              fish->stopDistance + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, FishAwkwardTest,
    ::testing::Values(AwkwardSwim{"FacingUpTargetAbove", {-90, 0, 0}, {0, 1, 0}},
                      AwkwardSwim{"FacingUpTargetBelow", {-90, 0, 0}, {0, -1, 0}},
                      AwkwardSwim{"LevelTargetStraightAbove", {0, 0, 0}, {0, 1, 0}},
                      AwkwardSwim{"LevelTargetStraightBehind", {0, 0, 0}, {0, 0, -1}}),
    [](const ::testing::TestParamInfo<AwkwardSwim>& info) { return std::string(info.param.name); });

TEST_F(FishTest, AFishArrivingStraightUpKeepsItsHeadingInsteadOfSnappingRound) {
    // Facing straight up with the target straight above: there is no level heading to turn to.
    Fish* fish = MakeFish({0, 0, 0}, {-90, 0, 0});
    fish->MoveTo(Vector3(0, 1, 0));
    SwimUntilRest(fish);
    EXPECT_FALSE(fish->IsMoving());
    EXPECT_NEAR(VectorMath::Dot(fish->transform()->forward(), Vector3(0, 1, 0)), 1, 1e-4f);
}

}  // namespace
}  // namespace game
