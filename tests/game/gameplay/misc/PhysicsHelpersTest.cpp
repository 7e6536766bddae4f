// The body helpers: shoves, random tosses, stops, hard knocks and a switchable collider.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/misc/CheckCollisionForceHelper.h"
#include "game/gameplay/misc/ConditionalCollider.h"
#include "game/gameplay/misc/PhysicsRandomThrowHelper.h"
#include "game/gameplay/misc/PushPhysicsHelper.h"
#include "game/gameplay/misc/ResetPhysicsVelocityHelper.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// Compares axis by axis, so a failure names the component that is off, and leaves room for
// rounding in the physics and rotations.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A floating ball of mass 2, moving and spinning.
Rigidbody* MovingBall(const char* name, Vector3 at = Vector3(0, 5, 0)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetMass(2);
    // Without gravity the velocity changes by what a helper does alone. With mass 2, an impulse
    // changes the velocity by half its size.
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(5, -3, 1));
    body->SetAngularVelocity(Vector3(1, 2, 3));
    return body;
}

TEST(PushPhysicsHelper, StopsTheBodyThenPushesItAlongTheDirectionAlone) {
    engine::testing::TestWorld world;
    Rigidbody* ball = MovingBall("Ball");
    auto* push = ball->gameObject()->AddComponent<PushPhysicsHelper>();
    EXPECT_EQ(push->rb.get(), ball);  // its own body when left empty
    push->force = 4;
    // The old motion has to go first: added to (5, -3, 1), the push would give (5, -3, 3).
    push->Push(Vector3(0, 0, 1));
    ExpectNear(ball->velocity(), Vector3(0, 0, 2));  // impulse 4 on mass 2
    ExpectNear(ball->angularVelocity(), Vector3(0, 0, 0));

    // A yaw of 90 degrees turns forward from +z to +x. The earlier 2 along z must be gone too, or
    // the result would be (2, 0, 2).
    ball->transform()->SetRotation(engine::QuaternionMath::Euler(0, 90, 0));
    push->PushForward();
    ExpectNear(ball->velocity(), Vector3(2, 0, 0));

    push->rb = nullptr;
    push->Push(Vector3(1, 0, 0));  // no body: nothing
}

TEST(PhysicsRandomThrowHelper, TossesWithinTheBoundsSpinningAndStopsOnEnd) {
    engine::testing::TestWorld world;
    Rigidbody* ball = MovingBall("Toy");
    auto* toss = ball->gameObject()->AddComponent<PhysicsRandomThrowHelper>();
    // Unlike the push helper, this one does not take the body on its own object when `rb` is
    // empty, so the ball keeps its starting velocity.
    toss->Throw();  // no body set: nothing
    ExpectNear(ball->velocity(), Vector3(5, -3, 1));

    toss->rb = ball;
    // Equal bounds leave the random pick one possible value: impulse (2, 4, -6) on mass 2 gives
    // velocity (1, 2, -3).
    toss->minMoveForce = Vector3(2, 4, -6);
    toss->maxMoveForce = Vector3(2, 4, -6);
    // Clears the starting (5, -3, 1), so that what is read after the throw is the toss alone.
    toss->End();
    toss->Throw();
    ExpectNear(ball->velocity(), Vector3(1, 2, -3));
    // The spin is random, so the test asks just that there is some.
    EXPECT_GT(engine::VectorMath::Magnitude(ball->angularVelocity()), 0.0f);
    toss->End();
    ExpectNear(ball->velocity(), Vector3(0, 0, 0));
    ExpectNear(ball->angularVelocity(), Vector3(0, 0, 0));

    // Now each axis has a real range, with z wholly on the negative side, and twenty tosses sample
    // it. The velocity is doubled to undo the division by mass 2 before it is held against the
    // bounds.
    toss->minMoveForce = Vector3(0, 2, -4);
    toss->maxMoveForce = Vector3(2, 4, 0);
    for (int i = 0; i < 20; ++i) {
        toss->End();
        toss->Throw();
        const Vector3 v = ball->velocity() * 2.0f;  // the impulse
        EXPECT_GE(v.x, -1e-4f);
        EXPECT_LE(v.x, 2 + 1e-4f);
        EXPECT_GE(v.y, 2 - 1e-4f);
        EXPECT_LE(v.y, 4 + 1e-4f);
        EXPECT_GE(v.z, -4 - 1e-4f);
        EXPECT_LE(v.z, 1e-4f);
    }
}

TEST(ResetPhysicsVelocityHelper, StopsTheBody) {
    engine::testing::TestWorld world;
    Rigidbody* ball = MovingBall("Ball");
    auto* reset = ball->gameObject()->AddComponent<ResetPhysicsVelocityHelper>();
    reset->ResetVelocity();  // none set
    ExpectNear(ball->velocity(), Vector3(5, -3, 1));
    reset->rb = ball;
    reset->ResetVelocity();
    ExpectNear(ball->velocity(), Vector3(0, 0, 0));
    ExpectNear(ball->angularVelocity(), Vector3(0, 0, 0));
}

// What the two events reported during a drop. Its address also serves as the listeners' owner key.
struct Knock {
    int collisions = 0;
    std::vector<Vector3> closest;
};

// A ball skimming onto a floor of layer `floorLayer` at the horizontal speed given.
struct KnockFixture : ::testing::Test {
    // Declared first because members are built in order, and the floor below is created in this
    // world.
    engine::testing::TestWorld world;
    Knock knock;
    GameObject* floor = GameObject::Create("Floor");
    CheckCollisionForceHelper* Drop(float speed, int floorLayer) {
        floor->SetLayer(floorLayer);
        floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40, 1, 40));
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height the
        // closest point is checked against.
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        GameObject* go = GameObject::Create("Ball");
        // With radius 0.1 the ball starts 0.05 above the floor. Falling at 1 or more, it lands
        // within the first few steps of 0.02 s.
        go->transform()->SetPosition(Vector3(0, 0.15f, 0));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetVelocity(Vector3(speed, -1, 0));
        auto* helper = go->AddComponent<CheckCollisionForceHelper>();
        // The mask holds one bit per layer: 1 << 9 lets layer 9 through, while layer 4, bit 1 <<
        // 4, shares no bit with it.
        helper->collisionLayerMask = 1 << 9;
        helper->onCollide.AddListener(&knock, [this](const engine::Collision& c) {
            EXPECT_EQ(c.collider()->gameObject(), floor);
            ++knock.collisions;
        });
        helper->onCollideClosest.AddListener(&knock,
                                             [this](Vector3 p) { knock.closest.push_back(p); });
        return helper;
    }
};

TEST_F(KnockFixture, AFastBodyHittingTheLayerReportsTheCollisionThenTheClosestPoint) {
    CheckCollisionForceHelper* helper = Drop(5, 9);
    // 0.6 s runs well past the landing, so the count of one also shows that staying on the floor
    // is not reported again.
    world.StepFrames(30, 0.02f);
    ASSERT_EQ(knock.collisions, 1);
    ASSERT_EQ(knock.closest.size(), 1u);
    // The floor's point under the ball as it was when they met.
    EXPECT_NEAR(knock.closest[0].y, 0, 1e-3f);
    EXPECT_GT(knock.closest[0].x, 0);
    // The ball keeps sliding along +x after the hit, so a point taken at the contact lies behind
    // where the ball is now.
    EXPECT_LT(knock.closest[0].x, helper->transform()->position().x);
}

TEST_F(KnockFixture, ASlowBodyReportsNothing) {
    // The ball still comes down at 1 and touches the floor, so landing on the right layer is not
    // enough to be reported.
    Drop(0.3f, 9);
    world.StepFrames(30, 0.02f);
    EXPECT_EQ(knock.collisions, 0);
    EXPECT_TRUE(knock.closest.empty());
}

TEST_F(KnockFixture, AnotherLayerReportsNothing) {
    // The same speed as in the reporting test, so the layer alone makes the difference.
    Drop(5, 4);
    world.StepFrames(30, 0.02f);
    EXPECT_EQ(knock.collisions, 0);
    EXPECT_TRUE(knock.closest.empty());
}

TEST(ConditionalCollider, SwitchesItsOwnColliderWhenNoneIsSet) {
    engine::testing::TestWorld world;
    GameObject* spout = GameObject::Create("Spout");
    auto* col = spout->AddComponent<engine::BoxCollider>();
    auto* conditional = spout->AddComponent<ConditionalCollider>();
    EXPECT_EQ(conditional->col.get(), col);
    conditional->SetColliderActive(false);
    EXPECT_FALSE(col->enabled());
    conditional->SetColliderActive(true);
    EXPECT_TRUE(col->enabled());
    // The own collider is taken up when the component is added, not looked up at each call: once
    // `col` is cleared, the switch no longer reaches it.
    conditional->col = nullptr;
    conditional->SetColliderActive(false);  // nothing to switch
    EXPECT_TRUE(col->enabled());
}

}  // namespace
}  // namespace game
