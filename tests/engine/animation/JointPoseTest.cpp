/*
 * Checks how joint curves turn into rotations on real Transforms, from sampling one curve up to an
 * Animator and a ClipPlayer posing the same figure. The fixture builds a small hip skeleton and a
 * controller with Idle and Walk, of which only Walk has curves. Stepping the test world runs the
 * components, and the tests then read the joints' local rotations. Curves are applied on top of
 * the rotation a joint had at rest, so the expected values are offsets from that rest.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/JointCurve.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {
namespace {

JointCurve Swing(std::string joint, float degrees) {
    JointCurve c;
    c.joint = std::move(joint);
    // The first and last keys are equal, so a looping clip wraps without a jump. The joint covers
    // twice the given angle: 30 goes from 30 down to -30 and back.
    c.keys = {{0, {degrees, 0, 0}}, {0.5f, {-degrees, 0, 0}}, {1, {degrees, 0, 0}}};
    return c;
}

// Gives the angle signed around 0, so a pitch reported as 330 degrees reads as -30 and can be
// compared or mirrored directly.
float Pitch(const Transform* t) {
    return Mathf::DeltaAngle(0, QuaternionMath::EulerAngles(t->localRotation()).x);
}

TEST(JointCurveTest, EasesBetweenKeysAndHoldsOutside) {
    JointCurve c;
    c.keys = {{0.75f, {0, 40, 0}}, {0.25f, {0, 0, 0}}};  // unsorted on purpose
    auto yaw = [&](float t) {
        return Mathf::DeltaAngle(0, QuaternionMath::EulerAngles(c.Sample(t)).y);
    };
    EXPECT_NEAR(yaw(0), 0, 1e-3);  // before the first key
    // Halfway between the keys at 0.25 and 0.75, where easing and a straight line agree on 20
    // degrees.
    EXPECT_NEAR(yaw(0.5f), 20, 1e-2);
    // 0.3 is a tenth of the way from 0.25 to 0.75. A straight line would give 4 degrees there, so
    // an eased curve must stay below that.
    EXPECT_LT(yaw(0.3f), 40 * 0.1f);  // eased: slow off the key
    EXPECT_NEAR(yaw(1), 40, 1e-3);    // after the last
    // A curve without keys has nothing to hold, so it samples to no rotation at all.
    EXPECT_TRUE(
        QuaternionMath::Approximately(JointCurve{}.Sample(0.5f), QuaternionMath::identity()));
}

struct JointPoseFixture : ::testing::Test {
    testing::TestWorld world;
    GameObject* figure = nullptr;
    Transform* hipL = nullptr;
    Transform* hipR = nullptr;
    Animator* animator = nullptr;
    AnimatorController controller;

    void SetUp() override {
        figure = GameObject::Create("Figure");
        GameObject* hips = GameObject::Create("Hips", figure);
        hipL = GameObject::Create("HipL", hips)->transform();
        hipR = GameObject::Create("HipR", hips)->transform();
        hipR->SetLocalEulerAngles({0, 0, 5});  // an authored rest the curves ride on

        controller.name = "Figure";
        controller.parameters = {{"Speed", AnimatorControllerParameterType::Float}};
        AnimatorControllerLayer base;
        base.name = "Base";
        AnimatorState idle;
        idle.name = "Idle";
        idle.motion.loop = true;
        AnimatorState walk;
        walk.name = "Walk";
        walk.motion.length = 1;
        walk.motion.loop = true;
        // Joint paths start below the object that carries the Animator, so the figure's own name
        // is left out. The opposite signs make the legs mirror each other.
        walk.motion.curves = {Swing("Hips/HipL", 30), Swing("Hips/HipR", -30)};
        AnimatorStateTransition toWalk;
        toWalk.destination = "Walk";
        toWalk.duration = 0.2f;
        // The two transitions split at 0.1: a speed of 1.2 leads to Walk and a speed of 0 leads
        // back to Idle.
        toWalk.conditions = {{AnimatorConditionMode::Greater, "Speed", 0.1f}};
        idle.transitions = {toWalk};
        AnimatorStateTransition toIdle;
        toIdle.destination = "Idle";
        toIdle.duration = 0.2f;
        toIdle.conditions = {{AnimatorConditionMode::Less, "Speed", 0.1f}};
        walk.transitions = {toIdle};
        base.states = {idle, walk};
        controller.layers = {base};
        animator = figure->AddComponent<Animator>();
        animator->SetController(&controller);
    }
};

TEST_F(JointPoseFixture, WalkSwingsTheLegsOppositeOverTheirRestAndIdleBringsThemBack) {
    world.Advance(0.5f, 0.02f);
    EXPECT_EQ(animator->pose().jointCount(), 0);  // idle has no curves: nothing bound
    EXPECT_NEAR(Pitch(hipL), 0, 1e-3);

    animator->SetFloat("Speed", 1.2f);
    // Both start far outside any angle, so the first sample replaces them.
    float minL = 1e9f, maxL = -1e9f;
    for (int i = 0; i < 60; ++i) {
        world.StepFrames(1, 1.0f / 60);
        const float l = Pitch(hipL);
        minL = std::min(minL, l);
        maxL = std::max(maxL, l);
        // The mirror check waits until the 0.2 s blend from Idle is over and Walk poses the legs
        // alone.
        if (!animator->IsInTransition(0)) {
            EXPECT_NEAR(l, -Pitch(hipR), 0.5f);
        }
    }
    // A full swing covers 60 degrees, from 30 to -30. The margin allows for the blend at the start
    // and for frames that miss the exact extremes.
    EXPECT_GT(maxL - minL, 50);
    // The swing turns about the right hip's own axis: the authored roll stays under it.
    const Vector3 axis = hipR->localRotation() * Vector3(1, 0, 0);
    // A turn about X leaves the X axis where it is, so rest followed on the right by the swing
    // still sends X where rest alone does. Multiplied in the other order, the swing would tip the
    // axis away from it.
    const Vector3 restAxis = QuaternionMath::Euler(0, 0, 5) * Vector3(1, 0, 0);
    EXPECT_LT(glm::distance(axis, restAxis), 1e-4f);

    animator->SetFloat("Speed", 0);
    // Long enough for the 0.2 s blend back to finish, after which the joints must sit at their
    // rest again, including the authored 5 degrees on the right hip.
    world.Advance(0.5f, 1.0f / 60);
    EXPECT_NEAR(Pitch(hipL), 0, 1e-3);
    EXPECT_TRUE(
        QuaternionMath::Approximately(hipR->localRotation(), QuaternionMath::Euler(0, 0, 5)));
}

TEST_F(JointPoseFixture, AClipPlayedBesideTheAnimatorLaysItsJointsOverByWeight) {
    auto* player = figure->AddComponent<ClipPlayer>();
    AnimationClip wave;
    wave.name = "Wave";
    wave.loop = true;
    JointCurve still;
    still.joint = "Hips/HipL";
    // A single key holds the same 90 degree yaw for the whole clip, so the result does not depend
    // on when it is sampled.
    still.keys = {{0, {0, 90, 0}}};
    wave.curves = {still};
    player->Play(wave);
    world.StepFrames(1, 1.0f / 60);
    EXPECT_NEAR(Mathf::DeltaAngle(0, QuaternionMath::EulerAngles(hipL->localRotation()).y), 90,
                0.5f);
    // The Animator is in Idle, which has no curves, so with the clip's weight at 0 the joint must
    // return to its rest and not keep the last pose.
    player->GetLayer(0).SetWeight(0);
    world.StepFrames(1, 1.0f / 60);
    EXPECT_NEAR(Mathf::DeltaAngle(0, QuaternionMath::EulerAngles(hipL->localRotation()).y), 0,
                1e-3);
}

TEST_F(JointPoseFixture, AMissingJointWarnsOnceAndPosesNothing) {
    // Index 1 is Walk. The figure has no Tail joint, so the path cannot be resolved.
    controller.layers[0].states[1].motion.curves.push_back(Swing("Hips/Tail", 10));
    // The controller is set again because its curves changed after the first call in SetUp.
    animator->SetController(&controller);
    animator->SetFloat("Speed", 1);
    world.StepFrames(30, 1.0f / 60);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "no joint 'Hips/Tail'"));
    // Only the two hips are bound; the unresolved path takes no place in the pose, and the other
    // curves go on working.
    EXPECT_EQ(animator->pose().jointCount(), 2);
}

}  // namespace
}  // namespace engine
