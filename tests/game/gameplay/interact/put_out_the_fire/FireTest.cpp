#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/put_out_the_fire/FireTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using fire_testing::FireFixture;

class FireTest : public FireFixture {
protected:
    // A frame of spraying is enough for the ray to reach a spot in front.
    void Spray(FireExtinguisher* item) {
        item->TurnOn();
        Frame();
    }
};

TEST_F(FireTest, TheQuestLightsEverySpotWithFlamesAndSound) {
    FireSpot* a = MakeSpot("SpotA");
    FireSpot* b = MakeSpot("SpotB", {2, 1, 3});
    FireSpotsController* controller = MakeController({a, b});
    EXPECT_FALSE(a->IsFlaring());
    EXPECT_EQ(a->Particle(), nullptr);

    controller->OnQuestStart();
    for (FireSpot* spot : {a, b}) {
        EXPECT_TRUE(spot->IsFlaring());
        ASSERT_NE(spot->Particle(), nullptr);
        EXPECT_EQ(spot->Particle()->transform()->parent(), spot->transform());
        EXPECT_EQ(Emission(spot), 50);
        EXPECT_TRUE(spot->flameSound->IsPlaying());
        EXPECT_EQ(FlameVolume(spot), 1);
    }
    EXPECT_NE(a->Particle(), b->Particle());

    controller->OnQuestComplete();
    Frame();
    EXPECT_EQ(a->Particle(), nullptr);
    EXPECT_EQ(b->Particle(), nullptr);
}

TEST_F(FireTest, LightingASpotAgainKeepsOneSetOfFlames) {
    FireSpot* spot = MakeSpot("Spot");
    spot->Init({});
    engine::Ref<MultiParticleController> first(spot->Particle());
    spot->Init({});
    Frame();
    EXPECT_FALSE(first);
    EXPECT_NE(spot->Particle(), nullptr);
    EXPECT_EQ(spot->transform()->childCount(), 1);
}

TEST_F(FireTest, CarryingRaisesTheNozzleAndMarksThePickStep) {
    FireExtinguisher* item = HoldExtinguisher();
    EXPECT_EQ(item->CarryType(), CarryType::FireExtinguish);
    EXPECT_TRUE(Step("pickExtinguisher")->IsDone());
    EXPECT_NEAR(item->rot->localEulerAngles().x, 30, 0.01f);
    EXPECT_FALSE(item->smokeEffect->activeSelf());

    // Let go while spraying: she stops, the nozzle drops and the step is taken back.
    Spray(item);
    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->smokeEffect->activeSelf());
    EXPECT_NEAR(item->rot->localEulerAngles().x, 0, 0.01f);
    EXPECT_FALSE(Step("pickExtinguisher")->IsDone());
}

TEST_F(FireTest, OnlyABurningSpotTakesTheExtinguisher) {
    FireSpot* spot = MakeSpot("Spot");
    EXPECT_EQ(spot->HighlightType(), HighlightInteract::Flicker);
    // Never lit: no quest started it.
    HoldExtinguisher();
    EXPECT_FALSE(spot->CanInteract(data));

    spot->Init({});
    EXPECT_TRUE(spot->CanInteract(data));
    interact->ForceReleaseOnHandItem(false);
    EXPECT_FALSE(spot->CanInteract(data));
}

TEST_F(FireTest, ABurningSpotInFrontFlickersWhenFocused) {
    FireSpot* spot = MakeSpot("Spot");
    spot->Init({});
    HoldExtinguisher();
    Frame();
    EXPECT_EQ(data->FocusingItem(), spot);
    EXPECT_EQ(data->HighlightType(), HighlightInteract::Flicker);
}

TEST_F(FireTest, UsingTheSpotSpraysABurstThatPutsItOutAndEndsItself) {
    FireSpot* spot = MakeSpot("Spot");
    FireSpotsController* controller = MakeController({spot});
    controller->OnQuestStart();
    FireExtinguisher* item = HoldExtinguisher();

    spot->Interact(data);
    EXPECT_TRUE(item->IsActive());
    EXPECT_TRUE(item->IsBursting());
    EXPECT_TRUE(item->smokeEffect->activeSelf());
    EXPECT_EQ(turnOns, 1);
    Frame();
    EXPECT_FALSE(spot->IsFlaring());
    EXPECT_FALSE(ColliderOn(spot));
    EXPECT_FALSE(spot->CanInteract(data));

    // The flames and their sound die down together; the step waits for the end.
    world.Advance(FireSpot::kExtinguishTime / 2);
    EXPECT_GT(Emission(spot), 0);
    EXPECT_LT(Emission(spot), 50);
    EXPECT_GT(FlameVolume(spot), 0);
    EXPECT_LT(FlameVolume(spot), 1);
    EXPECT_FALSE(Step("putOut")->IsDone());
    world.Advance(FireSpot::kExtinguishTime / 2 + 0.1f);
    EXPECT_EQ(Emission(spot), 0);
    EXPECT_NEAR(FlameVolume(spot), 0, 1e-4f);
    EXPECT_TRUE(Step("putOut")->IsDone());
    // The burst ended a second after the use.
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->smokeEffect->activeSelf());
    EXPECT_EQ(turnOffs, 1);
}

TEST_F(FireTest, UsingAgainExtendsTheBurst) {
    FireSpot* spot = MakeSpot("Spot");
    spot->Init({});
    FireExtinguisher* item = HoldExtinguisher();
    item->ExtinguishFire(spot);
    world.Advance(0.6f);
    item->ExtinguishFire(spot);
    world.Advance(0.7f);
    EXPECT_TRUE(item->IsActive());
    world.Advance(0.4f);
    EXPECT_FALSE(item->IsActive());
    EXPECT_EQ(turnOffs, 1);
}

TEST_F(FireTest, SwitchingOffEndsABurst) {
    FireSpot* spot = MakeSpot("Spot", {5, 1, 5});
    spot->Init({});
    FireExtinguisher* item = HoldExtinguisher();
    item->ExtinguishFire(spot);
    item->Toggle();
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->IsBursting());
    item->Toggle();
    world.Advance(1.5f);
    // Switched on by hand it stays on.
    EXPECT_TRUE(item->IsActive());
}

TEST_F(FireTest, TheUseButtonPutsOutWhatTheSprayReachesWithoutUsingTheSpot) {
    FireSpot* a = MakeSpot("SpotA");
    FireSpot* b = MakeSpot("SpotB", {1.5f, 1.6f, 1.5f});
    FireSpotsController* controller = MakeController({a, b});
    controller->OnQuestStart();
    FireExtinguisher* item = HoldExtinguisher();

    Press("<Keyboard>/r");
    EXPECT_TRUE(item->IsActive());
    Frame();
    EXPECT_FALSE(a->IsFlaring());
    EXPECT_TRUE(b->IsFlaring());
    world.Advance(FireSpot::kExtinguishTime + 0.1f);
    // One spot still burns.
    EXPECT_FALSE(Step("putOut")->IsDone());

    Look(b->transform()->position());
    Frame(2);
    EXPECT_FALSE(b->IsFlaring());
    world.Advance(FireSpot::kExtinguishTime + 0.1f);
    EXPECT_TRUE(Step("putOut")->IsDone());
    EXPECT_TRUE(item->IsActive());
}

// Aimed just past a spot's edge, a thin spray misses it and a wide one puts it out.
TEST_F(FireTest, AWideSprayReachesASpotBesideItsLine) {
    FireSpot* spot = MakeSpot("Spot", {0.3f, 1.6f, 1.5f});  // its edge 0.1 m off the line
    MakeController({spot})->OnQuestStart();
    FireExtinguisher* item = HoldExtinguisher();
    item->TurnOn();
    Frame(2);
    EXPECT_TRUE(spot->IsFlaring());

    item->sprayRadius = 0.15f;
    Frame(2);
    EXPECT_FALSE(spot->IsFlaring());
}

// The spray reaches a spot every frame, and a spot that went out may be hit again once a new fire
// quest has switched its collider back on: neither lights the fade again nor reports it out twice.
TEST_F(FireTest, AFireHitAfterItWentOutChangesNothing) {
    FireSpot* spot = MakeSpot("Spot");
    int outs = 0;
    spot->Init([&outs] { ++outs; });
    FireExtinguisher* item = HoldExtinguisher();

    Spray(item);
    ASSERT_FALSE(spot->IsFlaring());
    // Sprayed on through most of the fade: it does not start over.
    world.Advance(FireSpot::kExtinguishTime * 0.8f);
    EXPECT_LT(Emission(spot), 50 * 0.5f);
    world.Advance(FireSpot::kExtinguishTime * 0.2f + 0.1f);
    EXPECT_EQ(outs, 1);

    spot->OnQuestFireStart();
    EXPECT_TRUE(ColliderOn(spot));
    Frame(3);
    spot->GetExtinguished();
    world.Advance(FireSpot::kExtinguishTime + 0.1f);
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(spot->IsFlaring());
    EXPECT_TRUE(ColliderOn(spot));
    EXPECT_EQ(Emission(spot), 0);
}

TEST_F(FireTest, TheStepWaitsForEverySpotInTheList) {
    FireSpot* a = MakeSpot("SpotA");
    FireSpot* b = MakeSpot("SpotB", {0, 1.6f, 2.5f});
    FireSpot* elsewhere = MakeSpot("Elsewhere", {4, 1, 4});
    FireSpotsController* controller = MakeController({a, b});
    controller->fireSpots.emplace_back(nullptr);
    controller->OnQuestStart();
    elsewhere->Init({});
    a->GetExtinguished();
    world.Advance(FireSpot::kExtinguishTime + 0.1f);
    EXPECT_FALSE(Step("putOut")->IsDone());
    b->GetExtinguished();
    world.Advance(FireSpot::kExtinguishTime + 0.1f);
    // A spot outside the list does not hold the step back.
    EXPECT_TRUE(Step("putOut")->IsDone());
}

}  // namespace
}  // namespace game
