/*
 * Tests two-bone inverse kinematics at two levels. TwoBoneIK::Solve is checked as plain arithmetic
 * on a straight arm: it takes the chain, a target, two weights and an optional hint, and returns
 * the new pose. TwoBoneIKConstraint is then checked on GameObjects, where stepping the world
 * solves the arm toward a target Transform. The important rule there is that a solve starts from
 * the arm's own pose and not from the previous result.
 */
#include "engine/animation/TwoBoneIK.h"

#include <gtest/gtest.h>

#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TwoBoneChain StraightArm() {
    // Shoulder at the origin, elbow 0.3 along +X, wrist 0.6 along +X.
    const Quaternion id = QuaternionMath::identity();
    // Three positions from root to tip, followed by their rotations in the same order. Both bones
    // are 0.3 long, so the arm reaches at most 0.6 from the shoulder.
    return {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, id, id, id};
}

TEST(TwoBoneIK, ReachesTargetsInRangeAndKeepsBoneLengths) {
    // These lie about 0.42, 0.37 and 0.5 from the shoulder, all inside the 0.6 reach, so an exact
    // hit is possible.
    const Vector3 targets[] = {{0.3f, 0.3f, 0}, {0.1f, -0.2f, 0.3f}, {0, 0.5f, 0}};
    for (const Vector3& t : targets) {
        // The 1 and 0 are the position and rotation weights. The hint lies on +Z because a
        // straight arm does not itself show which way the elbow should bend.
        const TwoBoneSolution s =
            TwoBoneIK::Solve(StraightArm(), t, QuaternionMath::identity(), 1, 0, Vector3(0, 0, 1));
        ExpectNear(s.tipPosition, t);
        EXPECT_NEAR(glm::length(s.midPosition), 0.3f, 1e-4f);
        EXPECT_NEAR(glm::length(s.tipPosition - s.midPosition), 0.3f, 1e-4f);
        // Bends toward the hint.
        EXPECT_GT(s.midPosition.z, -1e-3f);
    }
}

TEST(TwoBoneIK, OutOfReachStretchesTowardTargetAndWeightsBlend) {
    const TwoBoneSolution far =
        TwoBoneIK::Solve(StraightArm(), {0, 5, 0}, QuaternionMath::identity(), 1, 0);
    // The target is 5 away and the arm only 0.6 long, so just the direction is compared.
    ExpectNear(glm::normalize(far.tipPosition), {0, 1, 0}, 1e-2f);
    const TwoBoneSolution none =
        TwoBoneIK::Solve(StraightArm(), {0, 0.5f, 0}, QuaternionMath::Euler(0, 90, 0), 0, 1);
    ExpectNear(none.tipPosition, {0.6f, 0, 0});  // position weight 0: the arm stays
    // The two weights act separately: the tip takes the target's full rotation although its
    // position weight is 0.
    EXPECT_TRUE(QuaternionMath::Approximately(none.tipRotation, QuaternionMath::Euler(0, 90, 0)));
}

struct Arm {
    GameObject* shoulder;
    GameObject* elbow;
    GameObject* wrist;
    GameObject* target;
    TwoBoneIKConstraint* ik;
};

// Needs a live world, which both callers create first. The handle is about 0.42 from the shoulder,
// within the 0.6 reach, so at weight 1 the wrist can touch it.
Arm MakeArm() {
    Arm a;
    a.shoulder = GameObject::Create("Shoulder");
    a.elbow = GameObject::Create("Elbow", a.shoulder);
    a.elbow->transform()->SetLocalPosition({0.3f, 0, 0});
    a.wrist = GameObject::Create("Wrist", a.elbow);
    a.wrist->transform()->SetLocalPosition({0.3f, 0, 0});
    a.target = GameObject::Create("Handle");
    a.target->transform()->SetPosition({0.2f, 0.35f, 0.1f});
    a.ik = a.shoulder->AddComponent<TwoBoneIKConstraint>();
    a.ik->root = a.shoulder->transform();
    a.ik->mid = a.elbow->transform();
    a.ik->tip = a.wrist->transform();
    a.ik->target = a.target->transform();
    return a;
}

TEST(TwoBoneIKConstraint, HoldsTheTargetWithoutCreepingAndLetsGo) {
    testing::TestWorld world;
    Arm arm = MakeArm();
    arm.ik->SetWeight(0.5f);
    world.Step(0.01f);
    // Taken after a single solve at half weight. If a solve began from the last result, every
    // frame would cover half of what remained and the wrist would creep onto the target; thirty
    // more frames must therefore change nothing.
    const Vector3 half = arm.wrist->transform()->position();
    world.StepFrames(30, 0.01f);
    ExpectNear(arm.wrist->transform()->position(), half, 1e-4f);  // the same every frame
    arm.ik->SetWeight(1);
    world.Step(0.01f);
    ExpectNear(arm.wrist->transform()->position(), arm.target->transform()->position());
    EXPECT_TRUE(arm.ik->isSolving());
    arm.ik->SetWeight(0);
    world.Step(0.01f);
    ExpectNear(arm.wrist->transform()->position(), {0.6f, 0, 0});  // back to its own pose
    EXPECT_FALSE(arm.ik->isSolving());
}

TEST(TwoBoneIKConstraint, MissingTargetDoesNothing) {
    testing::TestWorld world;
    Arm arm = MakeArm();
    arm.ik->target = nullptr;
    world.Step(0.01f);
    ExpectNear(arm.wrist->transform()->position(), {0.6f, 0, 0});
    // The constraint sits on the shoulder, so it survives and still refers to the elbow. Two steps
    // cover the frame of the destruction and one after it.
    Object::Destroy(arm.elbow);
    world.Step(0.01f);
    world.Step(0.01f);  // a chain with a destroyed joint is skipped
}

}  // namespace
}  // namespace engine
