// Rigid bodies: forces in each mode, kinematic moves, transforms in and out, sleeping.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/base/Log.h"

namespace engine::physics_test {
namespace {

// Gravity is off, so the velocity changes only through what a test does to the body; tests that
// need falling call Ball directly. The radius of 0.25 is fixed here, and the torque test below
// relies on it for its lever arm and moment of inertia.
Rigidbody* FloatingBall(const char* name, Vector3 at, float mass) {
    GameObject* go = Ball(name, at, 0.25f, mass);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    return rb;
}

TEST(Rigidbody, ForceModesChangeVelocityAsExpected) {
    struct Case {
        ForceMode mode;
        float mass;
        // For a push of 10 on mass 2 and a frame of 0.02 s this gives 0.1 for Force, 0.2 for
        // Acceleration, 5 for Impulse and 10 for VelocityChange. Only the first two are multiplied
        // by the step, and only Force and Impulse are divided by the mass.
        float expected;  // velocity after one step of a push of 10
        bool atOnce;     // already changed before the step
    };
    for (const Case& c :
         {Case{ForceMode::Force, 2, 10.0f / 2 * kFrame, false},
          Case{ForceMode::Acceleration, 2, 10.0f * kFrame, false},
          Case{ForceMode::Impulse, 2, 5, true}, Case{ForceMode::VelocityChange, 2, 10, true}}) {
        SCOPED_TRACE(int(c.mode));
        testing::TestWorld world;
        Rigidbody* rb = FloatingBall("Ball", Vector3(0), c.mass);
        rb->AddForce(Vector3(10, 0, 0), c.mode);
        // Force and Acceleration are held until the step, so the velocity must still read 0 here,
        // while the other two modes show at once.
        EXPECT_NEAR(rb->velocity().x, c.atOnce ? c.expected : 0, 1e-5f);
        world.Step(kFrame);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f);
        world.Step(kFrame);  // forces last one step only
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f);
    }
}

TEST(Rigidbody, VelocityChangeAddsToTheVelocityWhateverTheMass) {
    testing::TestWorld world;
    Rigidbody* light = FloatingBall("Light", Vector3(0), 0.5f);
    Rigidbody* heavy = FloatingBall("Heavy", Vector3(5, 0, 0), 20);
    light->SetVelocity(Vector3(0, 1, 0));
    heavy->SetVelocity(Vector3(0, 1, 0));
    for (Rigidbody* rb : {light, heavy})
        rb->AddForce(Vector3(0, 3, 3), ForceMode::VelocityChange);
    EXPECT_EQ(light->velocity(), Vector3(0, 4, 3));
    EXPECT_EQ(heavy->velocity(), Vector3(0, 4, 3));
}

TEST(Rigidbody, TorqueAndForceAtPositionSpinTheBody) {
    testing::TestWorld world;
    Rigidbody* rb = FloatingBall("Ball", Vector3(0), 1);
    rb->SetAngularDrag(0);
    rb->AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
    EXPECT_NEAR(rb->angularVelocity().y, 2, 1e-5f);
    // Clears the spin of 2 left by the torque, so the angular velocity read below comes from the
    // off-centre push alone.
    rb->SetAngularVelocity(Vector3(0));
    rb->AddForceAtPosition(Vector3(0, 0, 1), Vector3(0.25f, 0, 0), ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 1, 1e-5f);
    // Off-centre push: a turn about y, of r x F / I (I = 2/5 m r^2 for a ball).
    float expected = (0.25f * -1.0f) / (0.4f * 0.25f * 0.25f);
    EXPECT_NEAR(rb->angularVelocity().y, expected, 0.05f);
}

TEST(Rigidbody, DynamicBodiesWriteTheirTransformAndFollowTeleports) {
    testing::TestWorld world;
    GameObject* go = Ball("Ball", Vector3(0, 10, 0));
    auto* rb = go->GetComponent<Rigidbody>();
    world.StepFrames(10, kFrame);
    float fallen = 10 - go->transform()->position().y;
    // The velocity is updated before the position, so step n moves the ball by n * g * dt^2. Ten
    // steps add up to 55 * 9.81 * 0.0004, about 0.216; updating the position first would give 45
    // instead of 55 and fail.
    EXPECT_NEAR(fallen, 9.81f * kFrame * kFrame * 10 * 11 / 2, 1e-3f);
    EXPECT_NEAR(rb->position().y, go->transform()->position().y, 1e-5f);
    go->transform()->SetPosition(Vector3(3, 20, 0));
    world.Step(kFrame);
    EXPECT_NEAR(go->transform()->position().x, 3, 1e-5f);
    // Even if the ball keeps its fall speed through the teleport, the eleventh step moves it down
    // by only about 0.043, so it stays above 19.9.
    EXPECT_GT(go->transform()->position().y, 19.9f);
    // Setting the position through the body shows in the transform without a step, unlike
    // simulated motion, which is written out by Step.
    rb->SetPosition(Vector3(-3, 5, 0));
    EXPECT_EQ(go->transform()->position(), Vector3(-3, 5, 0));
    EXPECT_EQ(rb->position(), Vector3(-3, 5, 0));
}

TEST(Rigidbody, KinematicMovePositionPushesAndTransformMovesTeleport) {
    testing::TestWorld world;
    GameObject* pusher = Box("Pusher", Vector3(-1, 0, 0), Vector3(0.5f));
    auto* rb = pusher->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    Rigidbody* ball = FloatingBall("Ball", Vector3(0, 0, 0), 1);
    for (int i = 0; i < 20; ++i) {
        // Each target is relative to the position reached by the last step, so twenty moves of
        // 0.05 carry the pusher from -1 to 0. The speed implied by one move is 0.05 / 0.02 = 2.5.
        rb->MovePosition(rb->position() + Vector3(0.05f, 0, 0));
        world.Step(kFrame);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0, 1e-4f);
    EXPECT_GT(ball->velocity().x, 0.5f);  // shoved along at the pusher's speed
    EXPECT_GT(ball->position().x, 0.5f);
    EXPECT_NEAR(rb->velocity().x, 0.05f / kFrame, 1e-3f);  // the speed of its last move
    // A step without a new MovePosition leaves the body where it is, so its reported velocity
    // falls back to 0 instead of staying at 2.5.
    world.Step(kFrame);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);

    // Kinematic bodies ignore forces and gravity.
    rb->AddForce(Vector3(100, 0, 0), ForceMode::Impulse);
    world.Step(kFrame);
    EXPECT_NEAR(pusher->transform()->position().x, 0, 1e-4f);
}

TEST(Rigidbody, SwitchingKinematicStopsAndRestarts) {
    testing::TestWorld world;
    Floor();
    GameObject* go = Ball("Ball", Vector3(0, 3, 0));
    auto* rb = go->GetComponent<Rigidbody>();
    world.StepFrames(5, kFrame);
    rb->SetIsKinematic(true);
    // The fall speed is dropped as soon as the body turns kinematic, not at the next step. It is
    // not restored on the way back either, so the ball starts falling again from rest.
    EXPECT_EQ(rb->velocity(), Vector3(0));
    float held = go->transform()->position().y;
    world.StepFrames(5, kFrame);
    EXPECT_FLOAT_EQ(go->transform()->position().y, held);
    rb->SetIsKinematic(false);
    EXPECT_EQ(rb->velocity(), Vector3(0));
    world.StepFrames(5, kFrame);
    EXPECT_LT(go->transform()->position().y, held);
}

TEST(Rigidbody, ConstraintsFreezeWorldAxes) {
    testing::TestWorld world;
    GameObject* go = Ball("Ball", Vector3(0, 5, 0));
    auto* rb = go->GetComponent<Rigidbody>();
    // Gravity is still on here, so without the freeze the ball would drop about 0.216 in the ten
    // steps, and the torque would leave it spinning.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity(Vector3(1, 0, 0));
    rb->AddTorque(Vector3(0, 5, 0), ForceMode::VelocityChange);
    world.StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 5);
    // Ten steps of 0.02 at speed 1 make 0.2: the unfrozen x axis moves freely, with no noticeable
    // drag.
    EXPECT_NEAR(go->transform()->position().x, 0.2f, 1e-4f);
    EXPECT_EQ(rb->angularVelocity(), Vector3(0));
}

TEST(Rigidbody, SleepsAtRestAndWakesWhenTouched) {
    testing::TestWorld world;
    Floor();
    GameObject* go = Box("Crate", Vector3(0, 0.6f, 0), Vector3(1));
    auto* rb = go->AddComponent<Rigidbody>();
    // 200 steps are 4 simulated seconds, time for the crate to land, settle and fall asleep by
    // itself.
    world.StepFrames(200, kFrame);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce(Vector3(0, 50, 0));
    EXPECT_FALSE(rb->IsSleeping());
    // Puts the body back to sleep, so that the wake checked at the end can come only from the
    // wall.
    rb->Sleep();
    // A static collider moved into it wakes it.
    GameObject* wall = Box("Wall", Vector3(5, 0.6f, 0), Vector3(1));
    wall->transform()->SetPosition(Vector3(0.9f, 0.6f, 0));
    world.Step(kFrame);
    EXPECT_FALSE(rb->IsSleeping());
}

TEST(Rigidbody, MassIsSpreadOverItsCollidersAndBadValuesAreRefused) {
    testing::TestWorld world;
    GameObject* go = GameObject::Create("Dumbbell");
    auto* rb = go->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f, 2.0f}) {
        GameObject* part = Box("Part", Vector3(x, 0, 0), Vector3(0.2f));
        part->transform()->SetParent(go->transform());
    }
    // Brings the moved and reparented boxes into the physics scene without running a step, so the
    // centre of mass can be read straight away.
    Physics::SyncTransforms();
    // The three boxes are equal, so the centre is the mean of their x values, (-1 + 1 + 2) / 3.
    // The body's own position stays at the origin: the two are separate points.
    EXPECT_NEAR(rb->worldCenterOfMass().x, 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(rb->position(), Vector3(0));

    rb->SetMass(-1);
    // The refused value leaves the earlier mass of 1 in place rather than being clamped.
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "mass -1"));
    rb->SetVelocity(Vector3(NAN, 0, 0));
    EXPECT_EQ(rb->velocity(), Vector3(0));
}

TEST(Rigidbody, DisabledBodyKeepsItsVelocityAndItsCollidersStay) {
    testing::TestWorld world;
    Rigidbody* rb = FloatingBall("Ball", Vector3(0), 1);
    rb->SetVelocity(Vector3(2, 0, 0));
    rb->SetEnabled(false);
    EXPECT_EQ(rb->velocity(), Vector3(2, 0, 0));
    // Disabling the body detaches the collider but does not remove it, so the sphere query below
    // still finds it.
    EXPECT_EQ(rb->gameObject()->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0), 0.1f));  // now a static sphere
    world.Step(kFrame);
    EXPECT_EQ(rb->transform()->position(), Vector3(0));
    rb->SetEnabled(true);
    world.Step(kFrame);
    // One step at the kept velocity of 2 gives 0.04. The step taken while disabled adds nothing.
    EXPECT_NEAR(rb->transform()->position().x, 2 * kFrame, 1e-5f);
}

}  // namespace
}  // namespace engine::physics_test
