/*
 * Checks how the player changes between walking and swimming: entering through a pool surface, the
 * splashes this spawns, and being lifted out at an exit. The fixture wires a MovementSwitcher to
 * her walking and swimming parts, and the tests call EnterWater and LeaveWater directly. Order
 * matters: LeaveWater does nothing on land or during the dive, and EnterWater does not start a
 * swim while she is being lifted out.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/misc/pool/PoolHeadBobSystem.h"
#include "game/gameplay/misc/pool/PoolSurface.h"
#include "game/gameplay/misc/pool/WaterVolume.h"
#include "game/gameplay/player/movement/MovementSwitcher.h"
#include "game/gameplay/player/movement/PlayerRigidBodyMovement.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;

// The interaction fixture's player with her swimming parts, and a pool whose floor beside it
// stands 1 m above the world's zero.
class SwimmingTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
        body = playerGo->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        head = pivot->gameObject()->AddComponent<PoolHeadBobSystem>();
        head->rgBody = body;
        swimming = playerGo->AddComponent<PlayerRigidBodyMovement>();
        swimming->rigidBody = body;
        swimming->poolHeadBobSystem = head;
        swimming->cameraTrans = pivot;
        // She starts on land, so that the first test can see EnterWater enable this and make the
        // kinematic body dynamic.
        swimming->SetEnabled(false);
        switcher = playerGo->AddComponent<MovementSwitcher>();
        switcher->playerMovement = movement;
        switcher->rigidBodyMovement = swimming;
        switcher->playerAnimation = animation;
        switcher->playerInteract = interact;

        GameObject* water = GameObject::Create("Water");
        water->transform()->SetPosition({0, 0, 5});
        fluid = water->AddComponent<WaterVolume>();
        splash = GameObject::Create("SplashTemplate");
        splash->SetActive(false);
        GameObject* surfaceGo = GameObject::Create("Surface");
        surface = surfaceGo->AddComponent<PoolSurface>();
        surface->fluid = fluid;
        surface->waterSplashEffect = splash;
        GameObject* exitGo = GameObject::Create("Exit");
        exitGo->transform()->SetPosition({0, 0.6f, 8});
        exit = exitGo->AddComponent<PoolExit>();
        exit->moveRange = {0, 0.4f, 1};
        // Runs last, so the first frame already sees every reference set.
        Frame();
    }

    engine::Rigidbody* body = nullptr;
    PoolHeadBobSystem* head = nullptr;
    PlayerRigidBodyMovement* swimming = nullptr;
    MovementSwitcher* switcher = nullptr;
    WaterVolume* fluid = nullptr;
    GameObject* splash = nullptr;
    PoolSurface* surface = nullptr;
    PoolExit* exit = nullptr;
};

TEST_F(SwimmingTest, TheSurfaceSwitchesToSwimmingAndTheDipLeavesHerFreeToSwim) {
    switcher->EnterWater(*surface, {0, 0, 5});
    EXPECT_TRUE(switcher->IsSwimming());
    EXPECT_FALSE(movement->enabled());
    EXPECT_TRUE(swimming->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(head->IsDipping());
    EXPECT_TRUE(swimming->CanMove()) << "the head's dip does not hold her";
    EXPECT_TRUE(swimming->CanRotate());
}

TEST_F(SwimmingTest, SplashesComeFromThePoolAndGoBackToIt) {
    // No LeaveWater in between: each entry spawns its own splash even though she is already
    // swimming.
    for (int i = 0; i < 3; ++i)
        switcher->EnterWater(*surface, {0, 0, 5});
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(splash), 3);
    world.Advance(PoolSurface::kSplashTime + 0.1f);
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(splash), 0);
    switcher->EnterWater(*surface, {0, 0, 5});
    // Three went back and one was taken out again, so 3 - 1 = 2 stay pooled; a newly made splash
    // would leave 3.
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(splash), 2) << "one reused";
}

TEST_F(SwimmingTest, AnExitLiftsHerOutOntoTheFloorBesideThePoolIn06Seconds) {
    switcher->LeaveWater(*exit);
    EXPECT_FALSE(switcher->IsGettingOutOfPool()) << "on land an exit does nothing";
    switcher->EnterWater(*surface, {0, 0, 5});
    switcher->LeaveWater(*exit);
    EXPECT_TRUE(switcher->IsSwimming()) << "still diving in";
    // Long enough for the dive to end, after which the same LeaveWater call takes effect.
    world.Advance(0.55f);
    playerGo->transform()->SetPosition({2, 0.2f, 7});
    switcher->LeaveWater(*exit);
    EXPECT_FALSE(switcher->IsSwimming());
    EXPECT_TRUE(movement->enabled());
    // Walking is enabled again at once but held until the lift is over.
    EXPECT_FALSE(movement->CanMove());
    switcher->EnterWater(*surface, {0, 0, 5});
    EXPECT_FALSE(switcher->IsSwimming()) << "being lifted out";
    // 0.5 s falls short of the 0.6 s lift; the next 0.15 s bring it to 0.65 s, just past the end.
    world.Advance(0.5f);
    EXPECT_TRUE(switcher->IsGettingOutOfPool());
    world.Advance(0.15f);
    EXPECT_FALSE(switcher->IsGettingOutOfPool());
    EXPECT_TRUE(movement->CanMove());
    EXPECT_TRUE(movement->CanJump());
    const engine::Vector3 at = playerGo->transform()->position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    // The height is the exit's 0.6 plus moveRange's 0.4, which makes 1.0; counted from her own 0.2
    // it would be 0.6. Her x stays 2, and z ends at 8, one more than the 7 she left from.
    EXPECT_NEAR(at.y, 1.0f, 1e-4f) << "the floor beside the pool, not the world's zero";
    EXPECT_NEAR(at.z, 8, 1e-4f);
}

TEST_F(SwimmingTest, AGoneSurfaceNoLongerHearsTheRideOnEvent) {
    GameObject* lid = GameObject::Create("Lid");
    surface->poolUpperBound = lid;
    Frame();
    hub->OnRideOn.Invoke(true);
    EXPECT_TRUE(lid->activeSelf());
    engine::Object::Destroy(surface->gameObject());
    // Lets the destruction take effect before the event is sent again.
    Frame();
    hub->OnRideOn.Invoke(false);
    EXPECT_TRUE(lid->activeSelf());
}

}  // namespace
}  // namespace game
