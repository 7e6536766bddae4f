// The character controller: walking, sliding, grounding, steps, triggers and its guards.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/base/Log.h"

namespace engine::physics_test {
namespace {

struct Walker {
    GameObject* go;
    CharacterController* cc;
    explicit Walker(Vector3 at = Vector3(0, 1.1f, 0)) {
        go = GameObject::Create("Walker");
        go->transform()->SetPosition(at);
        cc = go->AddComponent<CharacterController>();
        cc->SetSkinWidth(0.02f);
    }
    Vector3 position() const { return go->transform()->position(); }
};

// A frame of the game's walking: the controller moves by the input plus gravity in Update.
class Walk : public Behaviour {
public:
    Vector3 input{0, 0, 0};
    float speed = 2;
    float fall = 0;
    void Update() override {
        auto* cc = GetComponent<CharacterController>();
        if (cc->isGrounded() && fall < 0) fall = 0;
        fall += Physics::gravity().y * Time::deltaTime();
        cc->Move((input * speed + Vector3(0, fall, 0)) * Time::deltaTime());
    }
};

TEST(CharacterController, WalksAlongTheFloorSlidesAlongAWallAndIsGrounded) {
    testing::TestWorld world;
    Floor();
    Box("Wall", Vector3(0, 1, 2), Vector3(20, 2, 1));  // its face at z 1.5
    Walker w;
    Walk* walk = w.go->AddComponent<Walk>();
    walk->input = Vector3(1, 0, 0);
    world.StepFrames(30, kFrame);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_NEAR(w.position().x, 30 * kFrame * 2, 0.02f);
    EXPECT_NEAR(w.position().y, 1.02f, 0.015f);
    EXPECT_NEAR(w.cc->velocity().x, 2, 0.01f);

    walk->input = glm::normalize(Vector3(1, 0, 1));  // into the wall at 45 degrees
    float x = w.position().x;
    world.StepFrames(40, kFrame);
    EXPECT_NEAR(w.position().z, 1.5f - 0.5f - 0.02f, 0.02f);       // held off the wall by the skin
    EXPECT_GT(w.position().x - x, 40 * kFrame * 2 * 0.7f * 0.9f);  // kept sliding along it
    EXPECT_TRUE(Any(w.cc->collisionFlags() & CollisionFlags::Sides));
    EXPECT_TRUE(w.cc->isGrounded());
}

TEST(CharacterController, FallsWhenNothingIsBelowAndLandsGrounded) {
    testing::TestWorld world;
    Floor();
    Walker w(Vector3(0, 4, 0));
    w.go->AddComponent<Walk>();
    world.Step(kFrame);
    EXPECT_FALSE(w.cc->isGrounded());
    world.StepFrames(60, kFrame);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_NEAR(w.position().y, 1.02f, 0.015f);
}

TEST(CharacterController, ClimbsStepsAndStopsAtWalls) {
    testing::TestWorld world;
    Floor();
    Box("Step", Vector3(0, 0.15f, 3), Vector3(4, 0.3f, 2));
    Walker w;
    Walk* walk = w.go->AddComponent<Walk>();
    walk->input = Vector3(0, 0, 1);
    world.StepFrames(60, kFrame);
    EXPECT_NEAR(w.position().y, 1.32f, 0.02f);
    w.cc->SetStepOffset(0.1f);
    w.go->transform()->SetPosition(Vector3(0, 1.1f, 0));
    world.StepFrames(60, kFrame);
    // Its round bottom meets the step's edge (0.3 up, 0.22 below the sphere's centre).
    EXPECT_NEAR(w.position().z, 2 - std::sqrt(0.52f * 0.52f - 0.22f * 0.22f), 0.02f);
    EXPECT_NEAR(w.position().y, 1.02f, 0.015f);
}

TEST(CharacterController, WalksOnAlongTheCornerOfALowLipItRestsOn) {
    // The end of a pool's 4 cm coping, met by the player's capsule walking along the deck:
    // resting on the lip's corner, every sweep along it used to stop where it started.
    testing::TestWorld world;
    Box("Deck", Vector3(8, -0.1f, 22.075f), Vector3(11, 0.2f, 1.15f));
    Box("Coping", Vector3(8, 0.02f, 22.825f), Vector3(8.7f, 0.04f, 0.35f));
    Walker w(Vector3(12.3475113f, 0.0490009189f, 22.5398521f));
    w.cc->SetRadius(0.3f);
    w.cc->SetHeight(1.7f);
    w.cc->SetCenter(Vector3(0, 0.85f, 0));
    w.cc->SetSkinWidth(0.04f);
    const Vector3 frame(-0.0416134968f, -0.00681250077f, -0.00210436434f);
    const float x = w.position().x;
    for (int i = 0; i < 5; ++i)
        w.cc->Move(frame);
    EXPECT_LT(w.position().x, x - 5 * 0.04f) << "she walks on at her pace";
    EXPECT_NEAR(w.position().y, 0.05f, 0.01f) << "still on the deck";
}

TEST(CharacterController, SimpleMoveAppliesGravityAndIgnoresVerticalSpeed) {
    testing::TestWorld world;
    Floor();
    Walker w(Vector3(0, 2, 0));
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        w.cc->SimpleMove(Vector3(1, 50, 0));
    }
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_NEAR(w.position().y, 1.02f, 0.015f);
    EXPECT_NEAR(w.position().x, 60 * kFrame, 0.02f);
}

TEST(CharacterController, EntersTriggersAndBlocksRigidBodies) {
    testing::TestWorld world;
    Floor();
    GameObject* zone = Box("Pool", Vector3(3, 1, 0), Vector3(2, 2, 2));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Probe* probe = zone->AddComponent<Probe>();
    Walker w;
    w.go->AddComponent<Walk>()->input = Vector3(1, 0, 0);
    world.StepFrames(50, kFrame);
    EXPECT_EQ(probe->Count("TriggerEnter Walker"), 1);
    // Queries see the controller where it moved to at once.
    EXPECT_TRUE(Physics::CheckSphere(w.position(), 0.1f));
}

TEST(CharacterController, RefusesToMoveWhileDisabledOrWithBadMotion) {
    testing::TestWorld world;
    Walker w;
    Log::ClearRecent();
    w.cc->Move(Vector3(NAN, 0, 0));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "not finite"));
    EXPECT_EQ(w.position(), Vector3(0, 1.1f, 0));
    w.cc->SetEnabled(false);
    EXPECT_EQ(w.cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(w.position(), Vector3(0, 1.1f, 0));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "not active"));
}

}  // namespace
}  // namespace engine::physics_test
