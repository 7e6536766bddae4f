// Trigger and collision callbacks: which pairs report, to whom, in what order, and what happens
// when colliders come and go.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace engine::physics_test {
namespace {

// A ball sliding through a trigger box without gravity.
struct Pass {
    // Raw pointers into the current world: each test makes its TestWorld before its Pass, and a
    // test that destroys the ball must not use these afterwards.
    GameObject* zone;
    GameObject* ball;
    Probe* zoneProbe;
    Probe* ballProbe;
    // The zone spans z -1 to 1 and the ball has radius 0.25, so they overlap while the ball's
    // centre is between -1.25 and 1.25. Starting at -3 and moving 5 * 0.02 = 0.1 m a step, it
    // enters at about step 18 and leaves at about step 43. Tests choose their step counts by this.
    Pass() {
        zone = Box("Zone", Vector3(0), Vector3(2, 2, 2));
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zoneProbe = zone->AddComponent<Probe>();
        ball = Ball("Ball", Vector3(0, 0, -3));
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity(Vector3(0, 0, 5));
        ballProbe = ball->AddComponent<Probe>();
    }
};

TEST(PhysicsCallbacks, TriggerReportsEnterOnceStayEachStepAndExitOnce) {
    testing::TestWorld world;
    Pass pass;
    int steps = 0;
    for (; steps < 80; ++steps)
        world.Step(kFrame);
    for (Probe* probe : {pass.zoneProbe, pass.ballProbe}) {
        const char* other = probe == pass.zoneProbe ? "Ball" : "Zone";
        ASSERT_FALSE(probe->log.empty());
        EXPECT_EQ(probe->log.front(), std::string("TriggerEnter ") + other);
        EXPECT_EQ(probe->log.back(), std::string("TriggerExit ") + other);
        EXPECT_EQ(probe->Count(std::string("TriggerEnter ") + other), 1);
        EXPECT_EQ(probe->Count(std::string("TriggerExit ") + other), 1);
        // 2.5 m of overlap at 0.1 m a step: about 25 steps inside.
        int stays = probe->Count(std::string("TriggerStay ") + other);
        EXPECT_GE(stays, 22);
        EXPECT_LE(stays, 27);
        // Together with the two counts of 1 above, this leaves no room for other entries: the
        // steps of the enter and the exit log no extra stay.
        EXPECT_EQ(int(probe->log.size()), stays + 2);
        EXPECT_EQ(probe->CountPrefix("Collision"), 0);
    }
}

TEST(PhysicsCallbacks, BallLandingReportsCollisionWithContactsFromBothSides) {
    testing::TestWorld world;
    GameObject* floor = Floor();
    Probe* floorProbe = floor->AddComponent<Probe>();
    GameObject* ball = Ball("Ball", Vector3(0, 1, 0));
    Probe* ballProbe = ball->AddComponent<Probe>();
    world.StepFrames(60, kFrame);

    EXPECT_EQ(ballProbe->Count("CollisionEnter Floor"), 1);
    EXPECT_EQ(floorProbe->Count("CollisionEnter Ball"), 1);
    EXPECT_GT(ballProbe->Count("CollisionStay Floor"), 10);
    ASSERT_FALSE(ballProbe->collisions.empty());
    const Collision& hit = ballProbe->collisions.front();
    EXPECT_EQ(hit.gameObject(), floor);
    // The floor has a collider but no Rigidbody, so the ball's side gets null here and must not
    // dereference it.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);  // toward the ball
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.02f);
    EXPECT_GT(hit.impulse().y, 0);
    EXPECT_GT(hit.relativeVelocity().y, 3);  // it fell about a metre
    const Collision& seen = floorProbe->collisions.front();
    EXPECT_EQ(seen.gameObject(), ball);
    EXPECT_EQ(seen.rigidbody(), ball->GetComponent<Rigidbody>());
    // Normal and impulse are given from the receiver's view: the ball sees them point up, the
    // floor sees the same contact point down.
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_LT(seen.impulse().y, 0);
}

TEST(PhysicsCallbacks, CompoundBodyTellsTheColliderObjectAndTheBodyObject) {
    testing::TestWorld world;
    Floor();
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition(Vector3(0, 1, 0));
    auto* rb = cart->AddComponent<Rigidbody>();
    Probe* cartProbe = cart->AddComponent<Probe>();
    GameObject* wheel = Box("Wheel", Vector3(-0.5f, 0.8f, 0), Vector3(0.3f));
    // The parent is set after the box is placed, and the box keeps its world position. The heights
    // at the end rely on this: the wheel stays 0.2 below the cart, as 0.8 is below 1.
    wheel->transform()->SetParent(cart->transform());
    Probe* wheelProbe = wheel->AddComponent<Probe>();
    GameObject* other = Box("OtherWheel", Vector3(0.5f, 0.8f, 0), Vector3(0.3f));
    other->transform()->SetParent(cart->transform());
    Physics::SyncTransforms();  // the new parents count from the next sync
    EXPECT_EQ(wheel->GetComponent<Collider>()->attachedRigidbody(), rb);
    world.StepFrames(60, kFrame);
    // The wheel hears only its own contact, while the cart, which has the body but no collider,
    // hears those of both children.
    EXPECT_EQ(wheelProbe->Count("CollisionEnter Floor"), 1);
    EXPECT_EQ(cartProbe->Count("CollisionEnter Floor"), 2);  // once for each wheel
    // The body moved its children down together.
    EXPECT_NEAR(wheel->transform()->position().y, 0.15f, 0.02f);
    // The wheels' undersides start at 0.8 - 0.15 = 0.65, so everything drops 0.65: the cart from 1
    // to 0.35 and the wheel from 0.8 to 0.15.
    EXPECT_NEAR(cart->transform()->position().y, 0.35f, 0.02f);
}

TEST(PhysicsCallbacks, TriggersNeedABodyOrACharacterOnOneSide) {
    testing::TestWorld world;
    // Builds a 2 m trigger cube and returns its recorder. The zones stand 10 m apart, so none of
    // them can pick up another's visitor.
    auto zone = [](const char* name, Vector3 at) {
        GameObject* z = Box(name, at, Vector3(2));
        z->GetComponent<BoxCollider>()->SetIsTrigger(true);
        return z->AddComponent<Probe>();
    };
    Probe* staticZone = zone("StaticZone", Vector3(0, 0, 0));
    Box("Crate", Vector3(0, 0, 0), Vector3(0.5f));  // static in a static trigger: nothing
    Probe* bodyZone = zone("BodyZone", Vector3(10, 0, 0));
    GameObject* lift = Box("Lift", Vector3(10, 0, 0), Vector3(0.5f));
    lift->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Probe* walkerZone = zone("WalkerZone", Vector3(20, 0, 0));
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition(Vector3(20, 0, 0));
    // No Rigidbody is added here: the controller alone is enough for the zone to report it.
    walker->AddComponent<CharacterController>();
    world.StepFrames(3, kFrame);
    EXPECT_TRUE(staticZone->log.empty());
    EXPECT_EQ(bodyZone->Count("TriggerEnter Lift"), 1);
    EXPECT_EQ(walkerZone->Count("TriggerEnter Walker"), 1);
}

TEST(PhysicsCallbacks, ABodyOrControllerNeverTriggersItself) {
    testing::TestWorld world;
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<CharacterController>();
    player->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Probe* probe = player->AddComponent<Probe>();
    GameObject* feet = Box("Feet", Vector3(0, -0.8f, 0), Vector3(0.4f));
    // As a child, the trigger belongs to the player's body. It lies within the player's own
    // controller, so an overlap exists from the start and must stay silent.
    feet->transform()->SetParent(player->transform());
    feet->GetComponent<BoxCollider>()->SetIsTrigger(true);
    world.StepFrames(5, kFrame);
    EXPECT_TRUE(probe->log.empty());
    GameObject* ball = Ball("Ball", Vector3(0, -0.8f, 0));
    // Without gravity the ball stays inside the feet's box for the one step that follows.
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    world.Step(kFrame);
    EXPECT_EQ(probe->Count("TriggerEnter Ball"), 1);  // the feet's trigger reports to the body
}

TEST(PhysicsCallbacks, IgnoredLayersNeitherCollideNorTrigger) {
    testing::TestWorld world;
    Physics::IgnoreLayerCollision(0, 10);
    Probe* floorProbe = Floor()->AddComponent<Probe>();
    GameObject* ball = Ball("Ghost", Vector3(0, 1, 0));
    ball->SetLayer(10);
    world.StepFrames(50, kFrame);
    EXPECT_TRUE(floorProbe->log.empty());
    // The floor is 1 m thick with its top at y 0, so below -1 means the ball fell right through
    // it.
    EXPECT_LT(ball->transform()->position().y, -1);
}

TEST(PhysicsCallbacks, DisabledColliderEndsItsPairsWithExits) {
    testing::TestWorld world;
    GameObject* floor = Floor();
    Probe* floorProbe = floor->AddComponent<Probe>();
    GameObject* ball = Ball("Ball", Vector3(0, 0.5f, 0));
    Probe* ballProbe = ball->AddComponent<Probe>();
    world.StepFrames(30, kFrame);
    ASSERT_EQ(ballProbe->Count("CollisionEnter Floor"), 1);

    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(ballProbe->log.back(), "CollisionExit Floor");  // the other side hears at once
    EXPECT_EQ(floorProbe->Count("CollisionExit Ball"), 0);
    world.Step(kFrame);
    EXPECT_EQ(floorProbe->Count("CollisionExit Ball"), 1);  // its own side at the next step
    // Still 1: the exit that was delivered at once is not repeated by the step.
    EXPECT_EQ(ballProbe->Count("CollisionExit Floor"), 1);

    // Deactivating the whole object: the other side hears, the inactive object does not.
    floor->GetComponent<BoxCollider>()->SetEnabled(true);
    // The step without a floor let the ball sink, so it is lifted clear to land anew and give a
    // second enter.
    ball->transform()->SetPosition(Vector3(0, 0.5f, 0));
    world.StepFrames(20, kFrame);
    ASSERT_EQ(ballProbe->Count("CollisionEnter Floor"), 2);
    ball->SetActive(false);
    EXPECT_EQ(floorProbe->log.back(), "CollisionExit Ball");
    // Taken after the deactivation, so the check below says only that later steps add no exit for
    // the inactive ball.
    int heard = ballProbe->Count("CollisionExit Floor");
    world.StepFrames(2, kFrame);
    EXPECT_EQ(ballProbe->Count("CollisionExit Floor"), heard);
}

// Destroys or deactivates whatever enters its trigger.
class Trap : public Behaviour {
public:
    // Counts only while deactivate is false, since that flag is tested first. True destroys the
    // visitor within the callback itself, false uses the ordinary Destroy.
    bool immediate = true;
    bool deactivate = false;
    void OnTriggerEnter(Collider& other) override {
        if (deactivate) {
            other.gameObject()->SetActive(false);
        } else if (immediate) {
            Object::DestroyImmediate(other.gameObject());
        } else {
            Object::Destroy(other.gameObject());
        }
    }
};

TEST(PhysicsCallbacks, ObjectsDestroyedOrDeactivatedInCallbacksLeaveCleanly) {
    // Mode 0 destroys immediately, mode 1 uses Destroy and mode 2 deactivates.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        testing::TestWorld world;
        Pass pass;
        Trap* trap = pass.zone->AddComponent<Trap>();
        trap->immediate = mode == 0;
        trap->deactivate = mode == 2;
        // Tells whether the object still exists after the steps, which the raw pass.ball cannot do
        // once it is destroyed.
        Ref<GameObject> ball(pass.ball);
        // After 40 steps an undisturbed ball would be at z 1.0, still overlapping the zone. The
        // single exit expected below therefore comes from its removal, not from it flying out.
        world.StepFrames(40, kFrame);
        EXPECT_EQ(pass.zoneProbe->Count("TriggerEnter Ball"), 1);
        EXPECT_EQ(pass.zoneProbe->Count("TriggerExit Ball"), 1);
        EXPECT_EQ(pass.zoneProbe->log.back(), "TriggerExit Ball");
        // Only the deactivated ball still exists, yet the body count below is zero for it too: an
        // inactive object keeps no body in the system.
        EXPECT_EQ(bool(ball), mode == 2);
        EXPECT_EQ(world.GetSystem<PhysicsSystem>().bodyCount(), 0u);
    }
}

// Drops a copy of a ball into its trigger the first time something enters.
class Spawner : public Behaviour {
public:
    // Counts the enters heard, not the copies made. The copy enters this same trigger, so without
    // the check each copy would spawn another.
    int spawned = 0;
    void OnTriggerEnter(Collider&) override {
        if (spawned++ > 0) return;
        GameObject* copy = Ball("Copy", transform()->position());
        copy->GetComponent<Rigidbody>()->SetUseGravity(false);
    }
};

TEST(PhysicsCallbacks, CollidersMadeDuringCallbacksJoinAtTheNextStep) {
    testing::TestWorld world;
    Pass pass;
    pass.zone->AddComponent<Spawner>();
    // Stops right after the step that logs the first enter, so the next step can be checked on its
    // own.
    for (int i = 0; i < 40 && pass.zoneProbe->log.empty(); ++i)
        world.Step(kFrame);
    // The copy was made inside the zone during this step's callbacks, but it must not be reported
    // until the following step.
    ASSERT_EQ(pass.zoneProbe->log, std::vector<std::string>{"TriggerEnter Ball"});
    world.Step(kFrame);
    EXPECT_EQ(pass.zoneProbe->Count("TriggerEnter Copy"), 1);
    EXPECT_EQ(pass.zoneProbe->Count("TriggerStay Ball"), 1);
}

TEST(PhysicsCallbacks, PairsAreReportedInTheOrderOfTheirColliders) {
    testing::TestWorld world;
    GameObject* zone = Box("Zone", Vector3(0), Vector3(4, 2, 2));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Probe* probe = zone->AddComponent<Probe>();
    // Made in this order, placed in the other: ids, not positions, order the pairs.
    for (const char* name : {"C", "A", "B"}) {
        // Puts A at -1, B at 0 and C at 1. With radius 0.25 they are all inside the 4 m wide zone
        // and clear of each other, so a single step reports three enters and nothing else.
        float x = name[0] == 'A' ? -1.0f : name[0] == 'B' ? 0.0f : 1.0f;
        GameObject* ball = Ball(name, Vector3(x, 0, 0));
        ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    }
    world.Step(kFrame);
    ASSERT_EQ(probe->log.size(), 3u);
    EXPECT_EQ(probe->log[0], "TriggerEnter C");
    EXPECT_EQ(probe->log[1], "TriggerEnter A");
    EXPECT_EQ(probe->log[2], "TriggerEnter B");
}

TEST(PhysicsCallbacks, DisabledBehavioursHearNothing) {
    testing::TestWorld world;
    Pass pass;
    pass.zoneProbe->SetEnabled(false);
    world.StepFrames(40, kFrame);
    EXPECT_TRUE(pass.zoneProbe->log.empty());
    // The zone's collider is still active, so the pair exists and the ball hears of it; only
    // delivery to the disabled recorder stops.
    EXPECT_EQ(pass.ballProbe->Count("TriggerEnter Zone"), 1);
}

}  // namespace
}  // namespace engine::physics_test
