// The water sprayer: the holder hands out one sprayer at a time; the sprayer washes what its
// ray reaches at a rate per second of game time, gives up on a target that stays clean, and
// returns to its holder however it is put down, going away only at the end of that frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuaternionMath.h"
#include "tests/game/gameplay/interact/water_sprayer/WaterSprayerTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using interact_testing::HeavyPickable;
using sprayer_testing::SprayerFixture;

class WaterSprayerTest : public SprayerFixture {
protected:
    // A stain on the floor ahead that stays where it is once clean, and the sprayer aimed at it.
    Stain* StainUnderSpray(WaterSprayerDynamic* sprayer, bool autoDestroy = false) {
        Stain* stain = MakeStain(kStainSpot, true, autoDestroy);
        Aim(sprayer, kStainSpot);
        Frame();
        return stain;
    }

    static constexpr Vector3 kStainSpot{0.3f, 0.01f, 1.2f};
};

TEST_F(WaterSprayerTest, TakingItHidesTheHoldersModelAndHandsOverANewSprayerOutOfSight) {
    EXPECT_TRUE(holder->CanInteract(data));
    EXPECT_TRUE(ModelShown());
    holder->Interact(data);
    EXPECT_TRUE(holder->IsSprayerActive());
    EXPECT_FALSE(ModelShown());
    WaterSprayerDynamic* sprayer = Carried();
    ASSERT_NE(sprayer, nullptr);
    EXPECT_EQ(Sprayers(), 1);
    EXPECT_EQ(sprayer->transform()->position(), Vector3(0, WaterSprayerStatic::kSpawnHeight, 0));
    EXPECT_EQ(sprayer->transform()->rotation(), engine::QuaternionMath::identity());
    EXPECT_FALSE(sprayer->IsInHand());
    EXPECT_FALSE(sprayer->IsActive());
    EXPECT_FALSE(PickStep()->IsDone());

    // The pick animation's grab moment.
    interact->TryPickCurrentCarryingItem();
    EXPECT_TRUE(sprayer->IsInHand());
    EXPECT_EQ(sprayer->transform()->parent(), rightHand);
    EXPECT_TRUE(PickStep()->IsDone());
    EXPECT_FALSE(sprayer->laser->isPlaying());
}

TEST_F(WaterSprayerTest, TheHolderRefusesWhileItsSprayerIsOut) {
    WaterSprayerDynamic* sprayer = TakeSprayer();
    ASSERT_TRUE(sprayer->IsCanThrow());  // a throwable item in hand would otherwise do
    EXPECT_FALSE(holder->CanInteract(data));
    holder->Interact(data);
    EXPECT_EQ(Carried(), sprayer);
    EXPECT_TRUE(sprayer->IsInHand());
    EXPECT_EQ(Sprayers(), 1);
    EXPECT_FALSE(ModelShown());
}

TEST_F(WaterSprayerTest, WhatTheHandsHoldIsPutDownForTheSprayerUnlessItCannotBe) {
    HeavyPickable* heavy = MakeItem<HeavyPickable>("Heavy", {1, 0.1f, 2});
    Hold(heavy);
    EXPECT_FALSE(holder->CanInteract(data));
    holder->Interact(data);
    EXPECT_EQ(data->CarryingItem(), heavy);
    EXPECT_TRUE(heavy->IsInHand());
    EXPECT_FALSE(holder->IsSprayerActive());
    EXPECT_TRUE(ModelShown());
    EXPECT_EQ(Sprayers(), 0);
    interact->ForceReleaseOnHandItem(false);

    BasicPickableItem* box = MakeItem("Box", {1, 0.1f, 1});
    Hold(box);
    EXPECT_TRUE(holder->CanInteract(data));
    holder->Interact(data);
    EXPECT_FALSE(box->IsInHand());
    EXPECT_EQ(box->transform()->parent(), nullptr);
    EXPECT_NE(Carried(), nullptr);
}

TEST_F(WaterSprayerTest, SprayingWashesSixtyUnitsASecondOfGameTimeAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        const float dt = 1.0f / float(fps);
        WaterSprayerDynamic* sprayer = TakeSprayer();
        Stain* stain = StainUnderSpray(sprayer);
        sprayer->TurnOn();
        world.StepFrames(fps / 2, dt);
        EXPECT_NEAR(stain->DirtValue(), 30, 0.01f);
        EXPECT_NEAR(sprayer->UseTime(), 0.5f, 1e-4f);
        // A second, give or take the last frame's rounding.
        world.StepFrames(fps / 2 - 1, dt);
        EXPECT_FALSE(stain->IsClean());
        world.StepFrames(2, dt);
        EXPECT_TRUE(stain->IsClean());
        EXPECT_EQ(cleanedEvents, 1);

        sprayer->TurnOff();
        interact->TryThrowItem();
        engine::Object::Destroy(stain->gameObject());
        Frame();
        cleanedEvents = 0;
    }
}

TEST_F(WaterSprayerTest, SprayingOnlyCountsWhileTheRayMeetsASprayerCleanable) {
    WaterSprayerDynamic* sprayer = TakeSprayer();
    sprayer->TurnOn();
    EXPECT_TRUE(sprayer->laser->isPlaying());
    // Up into the empty air, then down at the bare floor.
    Aim(sprayer, sprayer->raycastDirection->position() + Vector3(0, 1, 0.5f));
    world.Advance(0.5f);
    Aim(sprayer, {0, 0, 1});
    world.Advance(0.5f);
    EXPECT_EQ(sprayer->UseTime(), 0);
    EXPECT_TRUE(sprayer->IsActive());
}

TEST_F(WaterSprayerTest, TheRayMeetingATouchAreaOfACleanableWashesTheCleanable) {
    WaterSprayerDynamic* sprayer = TakeSprayer();
    Stain* stain = MakeStain(kStainSpot, true, false);
    // The stain's own box off, a touch area below it taking the ray.
    stain->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    engine::GameObject* area = engine::GameObject::Create("TouchArea", stain->gameObject());
    area->SetLayer(interact_testing::kInteractableLayer);
    area->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.02f, 0.4f});
    Aim(sprayer, kStainSpot);
    sprayer->TurnOn();
    world.Advance(0.5f);
    EXPECT_NEAR(stain->DirtValue(), 30, 1);
}

TEST_F(WaterSprayerTest, AStainThatGoesWhenCleanLeavesTheSprayerSprayingUntilSwitchedOff) {
    WaterSprayerDynamic* sprayer = TakeSprayer();
    engine::Ref<Stain> stain(StainUnderSpray(sprayer, true));
    sprayer->TurnOn();
    world.Advance(1.05f);
    EXPECT_FALSE(stain);
    EXPECT_EQ(cleanedEvents, 1);
    world.Advance(3);
    EXPECT_TRUE(sprayer->IsActive());
    EXPECT_EQ(Carried(), sprayer);
    EXPECT_FALSE(ModelShown());
}

TEST_F(WaterSprayerTest, ATargetThatStaysCleanEndsTheSprayingAfterTwoAndAHalfSeconds) {
    engine::Ref<WaterSprayerDynamic> sprayer(TakeSprayer());
    Stain* stain = StainUnderSpray(sprayer.get());
    sprayer->TurnOn();
    world.Advance(2.4f);
    EXPECT_TRUE(stain->IsClean());
    EXPECT_TRUE(sprayer->IsActive());
    EXPECT_EQ(Carried(), sprayer.get());

    world.Advance(0.2f);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(sprayer);  // back on the holder
    EXPECT_TRUE(ModelShown());
    EXPECT_FALSE(holder->IsSprayerActive());
    EXPECT_TRUE(holder->CanInteract(data));
    EXPECT_FALSE(PickStep()->IsDone());
    EXPECT_EQ(cleanedEvents, 1);
}

TEST_F(WaterSprayerTest, SwitchingTheBeamOffAndOnStartsTheSprayingTimeAgain) {
    WaterSprayerDynamic* sprayer = TakeSprayer();
    StainUnderSpray(sprayer);
    sprayer->Toggle();
    world.Advance(2);
    EXPECT_NEAR(sprayer->UseTime(), 2, 0.02f);
    sprayer->Toggle();
    EXPECT_FALSE(sprayer->IsActive());
    EXPECT_EQ(sprayer->UseTime(), 0);
    EXPECT_FALSE(sprayer->laser->isPlaying());
    EXPECT_FALSE(sprayer->mainSound->IsPlaying());

    sprayer->Toggle();
    EXPECT_TRUE(sprayer->mainSound->IsPlaying());
    world.Advance(2);
    EXPECT_EQ(Carried(), sprayer);  // 4 s in all, but only 2 since it came back on
    world.Advance(0.6f);
    EXPECT_EQ(data->CarryingItem(), nullptr);
}

TEST_F(WaterSprayerTest, PutDownAnyWayItReturnsToTheHolderAndGoesAtTheEndOfTheFrame) {
    enum class Way { Thrown, Dropped, Released };
    for (const Way way : {Way::Thrown, Way::Dropped, Way::Released}) {
        SCOPED_TRACE(static_cast<int>(way));
        engine::Ref<WaterSprayerDynamic> sprayer(TakeSprayer());
        sprayer->TurnOn();
        Frame();
        switch (way) {
            case Way::Thrown:
                interact->TryThrowItem();
                break;
            case Way::Dropped:
                interact->TryDropItem(true);
                break;
            case Way::Released:
                interact->ForceReleaseOnHandItem(false);
                break;
        }
        // Still there for whoever put it down, but out of the hand and silent.
        ASSERT_TRUE(sprayer);
        EXPECT_FALSE(sprayer->IsInHand());
        EXPECT_FALSE(sprayer->IsActive());
        EXPECT_FALSE(sprayer->laser->isPlaying());
        EXPECT_FALSE(sprayer->mainSound->IsPlaying());
        EXPECT_EQ(data->CarryingItem(), nullptr);
        EXPECT_FALSE(PickStep()->IsDone());
        EXPECT_TRUE(ModelShown());
        EXPECT_TRUE(holder->CanInteract(data));
        Frame();
        EXPECT_FALSE(sprayer);
        EXPECT_EQ(Sprayers(), 0);
    }
}

}  // namespace
}  // namespace game
