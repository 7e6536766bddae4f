// The carryable object's physics switches: freeze while held, drop, and a mass-independent throw.
#include "game/utils/PhysicAgent.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

// Ten steps of this length make 0.2 seconds, enough for a released item to fall visibly.
constexpr float kFrame = 0.02f;

// A sphere item with all the parts an agent works on. The agent is added last so that it finds the
// collider and the body already on the object. The pointers are plain and nothing here frees them,
// so an Item is built after the test's world and used only while that world lives.
struct Item {
    GameObject* go;
    Rigidbody* body;
    engine::SphereCollider* collider;
    PhysicAgent* agent;
    Item(const char* name, Vector3 at, float mass) {
        go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        collider = go->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.1f);
        body = go->AddComponent<Rigidbody>();
        body->SetMass(mass);
        agent = go->AddComponent<PhysicAgent>();
    }
};

// The player's throw point: facing +z, tilted by nothing.
GameObject* ThrowPoint() {
    GameObject* hand = GameObject::Create("ThrowPoint");
    hand->transform()->SetPosition(Vector3(0, 1.5f, 0));
    return hand;
}

// No frame is stepped before the checks, so the references must be filled in by the time they are
// first read, not on a later update.
TEST(PhysicAgent, TakesItsOwnCollideBodyAndTransformWhenLeftEmpty) {
    engine::testing::TestWorld world;
    Item item("Cup", Vector3(0, 1, 0), 1);
    EXPECT_EQ(item.agent->col.get(), item.collider);
    EXPECT_EQ(item.agent->rgBody.get(), item.body);
    EXPECT_EQ(item.agent->context.get(), item.go->transform());
}

// Holding takes two switches: the collider goes off so the item touches nothing, and the body
// turns kinematic so gravity leaves it alone. Drop undoes both and gives no push of its own.
TEST(PhysicAgent, FreezesWhileHeldAndDropsWithTheVelocityItHas) {
    engine::testing::TestWorld world;
    Item item("Cup", Vector3(0, 1, 0), 1);
    item.agent->SetColliderEnable(false);
    item.agent->SetKinematic(true);
    world.StepFrames(10, kFrame);
    EXPECT_EQ(item.go->transform()->position(), Vector3(0, 1, 0));
    // The item is still at this spot, so an empty overlap query shows that the disabled collider
    // has left the physics queries.
    EXPECT_FALSE(engine::Physics::CheckSphere(Vector3(0, 1, 0), 0.05f));

    item.agent->SetTrigger(true);
    EXPECT_TRUE(item.collider->isTrigger());
    item.agent->SetTrigger(false);
    item.agent->Drop();
    EXPECT_TRUE(item.collider->enabled());
    EXPECT_FALSE(item.body->isKinematic());
    // The body stood still while it was held, so it starts its fall from rest.
    EXPECT_EQ(item.body->velocity(), Vector3(0));
    world.StepFrames(10, kFrame);
    // A free fall of 0.2 seconds at ordinary gravity covers about 0.2 units, so a drop of 0.05 is
    // passed with room to spare.
    EXPECT_LT(item.go->transform()->position().y, 0.95f);
}

// The two numbers given to Throw are speeds along the throw point's forward and up axes. With a
// plain impulse of 3, the 0.2 mass would leave at 15 and the 8 mass at 0.375, so the throw has to
// take mass out of the result.
TEST(PhysicAgent, ThrowGivesBodiesOfDifferentMassTheSameSpeed) {
    engine::testing::TestWorld world;
    GameObject* hand = ThrowPoint();
    Item light("Sock", Vector3(-2, 1.5f, 0), 0.2f);
    Item heavy("Pumpkin", Vector3(2, 1.5f, 0), 8);
    for (Item* item : {&light, &heavy}) {
        item->agent->SetColliderEnable(false);
        item->agent->SetKinematic(true);
        item->agent->Throw(hand->transform(), 3, 3);
        EXPECT_TRUE(item->collider->enabled());
        EXPECT_FALSE(item->body->isKinematic());
    }
    // Forward is +z and up is +y, so 3 and 3 give (0, 3, 3). It is read before any step, while
    // gravity has not yet changed it.
    EXPECT_EQ(light.body->velocity(), Vector3(0, 3, 3));
    EXPECT_EQ(heavy.body->velocity(), light.body->velocity());
    world.StepFrames(5, kFrame);
    EXPECT_NEAR(glm::length(light.body->velocity()), glm::length(heavy.body->velocity()), 1e-5f);
}

// Throw adds to the current velocity instead of replacing it: the sideways 2 along z survives next
// to the new 4 along x and 1 along y.
TEST(PhysicAgent, ThrowAddsToTheVelocityTheBodyHasAlongTheThrowPoint) {
    engine::testing::TestWorld world;
    GameObject* hand = ThrowPoint();
    // Turned to face +x: forward is +x, up stays +y.
    hand->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    Item ball("Ball", Vector3(0, 3, 0), 1);
    ball.body->SetVelocity(Vector3(0, 0, 2));
    ball.agent->Throw(hand->transform(), 4, 1);
    Vector3 v = ball.body->velocity();
    // The rotation is built from a sine and cosine in floats, so the axes are only nearly exact
    // and the comparison needs a tolerance.
    EXPECT_NEAR(v.x, 4, 1e-5f);
    EXPECT_NEAR(v.y, 1, 1e-5f);
    EXPECT_NEAR(v.z, 2, 1e-5f);
}

TEST(PhysicAgent, MissingPartsLogAndLeaveTheItemFree) {
    engine::testing::TestWorld world;
    GameObject* bare = GameObject::Create("Bare");
    auto* agent = bare->AddComponent<PhysicAgent>();
    // Cleared after the agent is added, so the warnings found below come from the calls that
    // follow.
    engine::Log::ClearRecent();
    agent->SetKinematic(true);
    agent->AddForce(Vector3(1, 0, 0), engine::ForceMode::Impulse);
    agent->SetColliderEnable(false);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no rigid body"));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no collider"));

    Item item("Cup", Vector3(0, 1, 0), 1);
    item.agent->SetColliderEnable(false);
    item.agent->SetKinematic(true);
    // Without a throw point there is no direction to throw in, but the item is still released.
    // Otherwise it would stay frozen and without collisions after leaving the hand.
    item.agent->Throw(nullptr, 3, 3);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no throw point"));
    EXPECT_TRUE(item.collider->enabled());
    EXPECT_FALSE(item.body->isKinematic());
}

}  // namespace
}  // namespace game
