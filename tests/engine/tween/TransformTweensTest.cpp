// Transform shortcuts: moves, rotations, scale, jumps, punches, shakes and look-at.
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tweentest {
namespace {

// Moves transforms through the tween shortcuts one frame at a time and compares the values read
// back with hand-worked numbers. Every test starts with linear easing, a parent at world (10, 0,
// 0) and a child box at local zero, so the box's world and local positions differ by ten in x. A
// test makes its tweens, steps the fixture's world by exact times and reads the box or its parent.
// Steps that reach or pass a tween's end let the test expect the end value itself, while values on
// the way get a tolerance.
class TransformShortcuts : public TweenFixture {
protected:
    void SetUp() override {
        // The expected midpoints rely on this: with linear easing, half the time is half the way.
        Tweens::SetDefaultEase(Ease::Linear);
        parent = GameObject::Create("Parent")->transform();
        // The offset keeps world and local coordinates apart, so a shortcut that wrote one for the
        // other would be ten off.
        parent->SetPosition(Vector3(10, 0, 0));
        box = GameObject::Create("Box", parent)->transform();
    }

    // Degrees around y. The tests expect a quarter turn the other way to read as 270, not -90.
    static float Yaw(const Quaternion& q) { return QuaternionMath::EulerAngles(q).y; }

    Transform* parent = nullptr;
    Transform* box = nullptr;
};

TEST_F(TransformShortcuts, MovesInWorldAndLocalSpace) {
    TransformTweens::Move(box, Vector3(12, 0, 0), 1.0f);
    Frame(0.5f);
    // The box starts at world x 10, so halfway to 12 is 11.
    EXPECT_NEAR(box->position().x, 11.0f, 1e-5);
    Frame(0.5f);
    // World 12 less the parent's 10 leaves local 2.
    EXPECT_EQ(box->localPosition(), Vector3(2, 0, 0));

    TransformTweens::LocalMove(box, Vector3(0, 4, 0), 1.0f);
    Frame(1.0f);
    EXPECT_EQ(box->localPosition(), Vector3(0, 4, 0));
    EXPECT_NEAR(box->position().x, 10.0f, 1e-5);
}

TEST_F(TransformShortcuts, AxisMovesLeaveTheOtherAxesToOtherTweens) {
    TransformTweens::LocalMoveX(box, 2.0f, 1.0f);
    TransformTweens::LocalMoveY(box, 4.0f, 0.5f);
    // A world move among local ones. The parent has no z offset and no rotation, so world z -6 is
    // local z -6 too.
    TransformTweens::MoveZ(box, -6.0f, 1.0f);
    // The y tween lasts 0.5 s and is done here, while x and z are halfway. A tween that wrote the
    // whole vector would undo the others' axes.
    Frame(0.5f);
    EXPECT_NEAR(box->localPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(box->localPosition().y, 4.0f, 1e-5);
    EXPECT_NEAR(box->localPosition().z, -3.0f, 1e-5);
    Frame(0.5f);
    EXPECT_EQ(box->localPosition(), Vector3(2, 4, -6));
}

TEST_F(TransformShortcuts, RotationsShortestAndFull) {
    Tween shortest = TransformTweens::LocalRotate(box, Vector3(0, 270, 0), 1.0f);
    Frame(0.5f);
    // 270 is the same pose as -90; half of that is -45, read as 315.
    EXPECT_NEAR(Yaw(box->localRotation()), 315.0f, 1e-2) << "the short way is -90";
    shortest.Complete();
    EXPECT_NEAR(QuaternionMath::Angle(box->localRotation(), QuaternionMath::Euler(0, 270, 0)), 0.0f,
                1e-2);

    // Back to the start pose; from 270 the next tween would have no way to go.
    box->SetLocalRotation(QuaternionMath::identity());
    TransformTweens::LocalRotate(box, Vector3(0, 270, 0), 1.0f, RotateMode::Full);
    Frame(0.5f);
    EXPECT_NEAR(Yaw(box->localRotation()), 135.0f, 1e-2) << "all the way round";

    box->SetLocalRotation(QuaternionMath::identity());
    // The full turn above is only halfway, but no more frames run in this test, so it cannot write
    // over this result.
    Tween world = TransformTweens::Rotate(box, QuaternionMath::Euler(90, 0, 0), 1.0f);
    world.Complete();
    EXPECT_NEAR(QuaternionMath::Angle(box->rotation(), QuaternionMath::Euler(90, 0, 0)), 0.0f,
                1e-2);
}

// A full turn ends in the pose it began with, so the end alone would look the same if nothing had
// moved. The yaw is therefore sampled at every update.
TEST_F(TransformShortcuts, RotateBySpinsThroughFullTurns) {
    std::vector<float> yaws;
    TransformTweens::RotateBy(box, Vector3(0, 360, 0), 1.0f).OnUpdated([&] {
        yaws.push_back(Yaw(box->localRotation()));
    });
    Frames(4, 0.25f);
    // An assert, as the lines below index into the samples.
    ASSERT_EQ(yaws.size(), 4u);
    EXPECT_NEAR(yaws[0], 90.0f, 1e-2);
    EXPECT_NEAR(yaws[1], 180.0f, 1e-2);
    EXPECT_NEAR(yaws[2], 270.0f, 1e-2);
    // At 360 degrees the yaw could read as 0 or just under 360, so the poses are compared instead.
    EXPECT_NEAR(QuaternionMath::Angle(box->localRotation(), QuaternionMath::identity()), 0.0f,
                1e-2);
}

TEST_F(TransformShortcuts, ScaleUniformAndPerAxis) {
    TransformTweens::Scale(box, 3.0f, 1.0f);
    Frame(0.5f);
    EXPECT_NEAR(box->localScale().y, 2.0f, 1e-5);
    Frame(0.5f);
    EXPECT_EQ(box->localScale(), Vector3(3, 3, 3));
    TransformTweens::Scale(box, Vector3(1, 2, 3), 1.0f);
    Frame(1.0f);
    EXPECT_EQ(box->localScale(), Vector3(1, 2, 3));
}

TEST_F(TransformShortcuts, JumpsHopEvenlyAndLand) {
    // Two hops of height 1 in one second: each takes 0.5 s, and x covers 2 units evenly.
    TransformTweens::LocalJump(box, Vector3(2, 0, 0), 1.0f, 2, 1.0f);
    Frame(0.25f);  // top of the first hop
    EXPECT_NEAR(box->localPosition().x, 0.5f, 1e-5);
    EXPECT_NEAR(box->localPosition().y, 1.0f, 1e-5);
    Frame(0.25f);  // between hops
    EXPECT_NEAR(box->localPosition().y, 0.0f, 1e-5);
    Frame(0.125f);
    // At 0.625 s the second hop is a quarter done: 4 * 0.25 * 0.75 = 0.75 of its height.
    EXPECT_NEAR(box->localPosition().y, 0.75f, 1e-5);
    Frame(0.375f);
    EXPECT_EQ(box->localPosition(), Vector3(2, 0, 0));

    // The hops keep an even arc under any ease; the travel takes the ease.
    TransformTweens::Jump(box, Vector3(10, 0, 0), 0.5f, 1, 1.0f).Easing(Ease::InQuad);
    Frame(0.5f);
    // The box starts at world x 12. InQuad at half time is 0.25, so it has covered 0.5 of the 2
    // units, yet y is already at the top of the hop.
    EXPECT_NEAR(box->position().x, 12.0f - 2.0f * 0.25f, 1e-5);
    EXPECT_NEAR(box->position().y, 0.5f, 1e-5);
    Frame(0.5f);
    EXPECT_EQ(box->position(), Vector3(10, 0, 0));
}

TEST_F(TransformShortcuts, PunchesSwingBackToRest) {
    // Ten swings in one second take 0.1 s each, which puts the first two peaks at 0.05 s and 0.15
    // s.
    TransformTweens::PunchScale(box, Vector3(0.5f, 0.5f, 0), 1.0f, 10, 1.0f);
    Frame(0.05f);  // the first swing at its widest
    EXPECT_NEAR(box->localScale().x, 1.5f, 1e-4);
    Frame(0.1f);  // the swing back, 0.9 as far
    EXPECT_NEAR(box->localScale().x, 1.0f - 0.45f, 1e-4);
    Frame(1.0f);
    EXPECT_EQ(box->localScale(), Vector3(1, 1, 1));

    float lowest = 0.0f;
    TransformTweens::PunchPosition(box, Vector3(0, 1, 0), 1.0f, 6, 0.0f).OnUpdated([&] {
        // Starts at zero, so it ends below zero only if some update went past the rest position.
        lowest = std::min(lowest, box->localPosition().y);
    });
    Run(1.1f);
    EXPECT_GE(lowest, 0.0f) << "no elasticity: it never passes its rest";
    EXPECT_EQ(box->localPosition(), Vector3(0, 0, 0));
}

TEST_F(TransformShortcuts, ShakesStayWithinStrengthAndComeToRest) {
    // A rest position away from zero shows that the shake adds to where the box was and returns
    // there.
    box->SetLocalPosition(Vector3(1, 1, 1));
    bool within = true;
    bool moved = false;
    TransformTweens::Shake(box, 1.0f, Vector3(0.2f, 0.1f, 0), 12).OnUpdated([&] {
        const Vector3 off = box->localPosition() - Vector3(1, 1, 1);
        // The small margin covers float rounding in the subtraction. The z strength is zero, so z
        // must not change at all.
        within = within && std::fabs(off.x) <= 0.2f + 1e-5f && std::fabs(off.y) <= 0.1f + 1e-5f &&
                 off.z == 0.0f;
        // Without this a shake that did nothing would pass the range check.
        moved = moved || off != Vector3(0, 0, 0);
    });
    Run(1.1f);
    EXPECT_TRUE(within);
    EXPECT_TRUE(moved);
    EXPECT_EQ(box->localPosition(), Vector3(1, 1, 1));
}

TEST_F(TransformShortcuts, ShakesRepeatInAFreshWorld) {
    // Each call builds its own world and shakes a new object. The trails are compared exactly, so
    // the offsets may not depend on anything left over from the first call.
    auto shakeTrail = [] {
        engine::testing::TestWorld w;
        Transform* t = GameObject::Create("Cam")->transform();
        std::vector<Vector3> trail;
        TransformTweens::Shake(t, 0.5f, 1.0f).OnUpdated([&] {
            trail.push_back(t->localPosition());
        });
        w.StepFrames(20);
        return trail;
    };
    EXPECT_EQ(shakeTrail(), shakeTrail());
}

TEST_F(TransformShortcuts, LookAtTurnsToFaceThePoint) {
    // The box is at world (10, 0, 0), so the point lies straight along +z.
    TransformTweens::LookAt(box, Vector3(10, 0, 5), 0.5f).Delay(0.25f);
    box->SetLocalPosition(Vector3(0, 0, 0));  // moved before the tween starts
    Run(1.0f);
    const Vector3 forward = box->rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1.0f, 1e-4);

    // Ten units along +x from the box, so its forward axis has to swing to world x.
    TransformTweens::LookAt(box, Vector3(20, 0, 0), 0.5f);
    Run(0.6f);
    const Vector3 right = box->rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(right.x, 1.0f, 1e-4);
}

// No test code sets a target here: the shortcuts use the transform itself, which is how both
// tweens are found and counted.
TEST_F(TransformShortcuts, TargetIsTheTransform) {
    TransformTweens::Move(box, Vector3(1, 1, 1), 1.0f);
    TransformTweens::PunchScale(box, Vector3(1, 1, 1), 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(box));
    EXPECT_EQ(Tweens::KillTweensOf(box), 2);
    EXPECT_FALSE(Tweens::IsTweening(box));
}

TEST_F(TransformShortcuts, NoTransformNoTween) {
    // Keeps an earlier message from satisfying the log check below.
    Log::ClearRecent();
    EXPECT_FALSE(TransformTweens::Move(nullptr, Vector3(1, 1, 1), 1.0f).alive());
    EXPECT_FALSE(TransformTweens::Shake(nullptr, 1.0f).alive());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "no transform to tween"));
}

TEST_F(TransformShortcuts, SpeedBasedMovesAndRotations) {
    // When speed based, the last number is units per second: 6 units at 3 per second take 2 s.
    Tween move = TransformTweens::LocalMove(box, Vector3(0, 0, 6), 3.0f).SpeedBased();
    // For rotations the speed is in degrees: 90 at 45 per second also takes 2 s.
    Tween turn = TransformTweens::LocalRotate(parent, Vector3(0, 90, 0), 45.0f).SpeedBased();
    Frame(1.0f);
    EXPECT_NEAR(box->localPosition().z, 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(move.duration(), 2.0f);
    EXPECT_NEAR(turn.duration(), 2.0f, 1e-3);
    EXPECT_NEAR(Yaw(parent->localRotation()), 45.0f, 1e-2);
}

}  // namespace
}  // namespace engine::tweentest
