// The shipped aquarium, fish-food bag and capybara pond: loaded from the repository's assets,
// wired to their parts, and used the way the player uses them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/InteractableTemplate.h"
#include "game/gameplay/interact/interact_items/fish_tank/CapyPond.h"
#include "game/gameplay/misc/DelayRewardAdHelper.h"
#include "tests/game/gameplay/interact/fish_tank/FishTankTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Adds a player to the tank fixture, because these tests aim at the placed objects and use them
// through the player's interaction.
class FishTankTemplatesTest : public fish_testing::FishTankFixture {
protected:
    void SetUp() override {
        FishTankFixture::SetUp();
        MakePlayer();
    }
};

TEST_F(FishTankTemplatesTest, TheAquariumIsWiredToItsFishPointsAndLockedParts) {
    GameObject* root = Place("templates/fish_tank/Aquarium.json", {0, 0, 1.2f});
    ASSERT_NE(root, nullptr);
    auto* tank = root->GetComponent<FishTank>();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->fishs.size(), 3u);
    for (const auto& fish : tank->fishs)
        EXPECT_NE(fish.get(), nullptr);
    ASSERT_EQ(tank->wanderPoints.size(), 6u);
    // Collected first so that each connection can be looked up below: one leading to a point
    // outside the tank's own list, or to nothing, fails the test.
    std::set<const ConnectedPoint*> points;
    for (const auto& p : tank->wanderPoints)
        points.insert(p.get());
    for (const auto& p : tank->wanderPoints) {
        ASSERT_NE(p.get(), nullptr);
        // With two connections or more, a fish that came along one has another to leave by.
        EXPECT_GE(p->connecteds.size(), 2u);
        for (const auto& c : p->connecteds)
            EXPECT_EQ(points.count(c.get()), 1u);
    }
    EXPECT_NE(tank->highlight.get(), nullptr);
    for (const auto& part :
         {tank->mysteryObj, tank->adsIconObj, tank->fxZone, tank->unlockColliderObj})
        ASSERT_NE(part.get(), nullptr);
    // The zone is a separate object with its own collider, and it must lead back to the tank for
    // the locked cover to be usable.
    auto* zone = tank->unlockColliderObj->GetComponent<InteractableCollider>();
    ASSERT_NE(zone, nullptr);
    Frame();
    EXPECT_EQ(zone->ParentInteractable(), tank);
    EXPECT_TRUE(tank->mysteryObj->activeSelf());
    EXPECT_TRUE(tank->adsIconObj->activeSelf());
    // The upper limit must be strictly greater, so that the rests between swims can differ in
    // length.
    EXPECT_GT(tank->wanderCooldownMax, tank->wanderCooldownMin);
}

TEST_F(FishTankTemplatesTest, TheLockedAquariumAsksForItsAdThenFeedsWithTheBag) {
    GameObject* root = Place("templates/fish_tank/Aquarium.json", {0, 0, 1.2f});
    ASSERT_NE(root, nullptr);
    auto* tank = root->GetComponent<FishTank>();
    auto* helper = root->GetComponent<DelayRewardAdHelper>();
    ASSERT_NE(helper, nullptr);
    Frame();
    // Aims 1.05 above the aquarium's origin. The same aim is repeated after the unlock, when the
    // unlock collider is off, so the tank must be reachable both ways.
    ASSERT_EQ(FocusOn(root->transform()->position() + Vector3(0, 1.05f, 0)), tank);
    // Its use asks for the rewarded ad; the ad's reward unlocks it.
    ASSERT_EQ(tank->onStartUnlock.calls().size(), 1u);
    // Only the call authored in the asset is checked by name. The test then raises the reward
    // event itself, so it does not depend on an ad being shown.
    EXPECT_EQ(tank->onStartUnlock.calls()[0].call, "ForceReward");
    // Nothing in the test calls Unlock, so the tank can only open here through the asset's link
    // from the reward event.
    helper->onReward.Invoke();
    EXPECT_TRUE(tank->IsUnlock());
    EXPECT_TRUE(SavedUnlock());
    EXPECT_FALSE(tank->mysteryObj->activeSelf());
    EXPECT_FALSE(tank->unlockColliderObj->activeSelf());
    EXPECT_EQ(tank->FishLastPoints().size(), 3u);

    // The fish set off while the player fetches the food.
    world.Advance(6);
    // Fish rest between swims, so at a given moment some may be still; one moving fish is enough.
    int swimming = 0;
    for (const auto& [fish, wander] : tank->FishLastPoints())
        swimming += fish->IsMoving() ? 1 : 0;
    EXPECT_GT(swimming, 0);
    GameObject* bagRoot = Place("templates/fish_tank/FishFoodBag.json", {0.3f, 0.9f, 0.8f});
    ASSERT_NE(bagRoot, nullptr);
    auto* bag = bagRoot->GetComponent<FishFoodBag>();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(FocusOn(bagRoot->transform()->position()), bag);
    // Taking the bag needs two steps in this order: the use, then the pick-up, after which it is
    // the carried item that feeding requires.
    interact->TryInteract();
    interact->TryPickCurrentCarryingItem();
    ASSERT_EQ(data->CarryingItem(), bag);

    ASSERT_FALSE(tank->onFeed.calls().empty());
    // The event's target is held as a more general type. The cast gives null unless the first
    // authored call points at a game object, which the next assertion checks.
    auto* food = dynamic_cast<GameObject*>(tank->onFeed.calls()[0].target.get());
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->name(), "Food");
    // It has to be off beforehand, or finding it on after the use would prove nothing about
    // feeding.
    EXPECT_FALSE(food->activeSelf());
    ASSERT_EQ(FocusOn(root->transform()->position() + Vector3(0, 1.05f, 0)), tank);
    interact->TryInteract();
    EXPECT_TRUE(food->activeSelf());
    EXPECT_TRUE(food->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(FishTankTemplatesTest, ThePondsTapRaisesItsWater) {
    GameObject* root = Place("templates/fish_tank/CapyPond.json", {-1.45f, 0, 1.2f});
    ASSERT_NE(root, nullptr);
    auto* pond = root->GetComponent<CapyPond>();
    ASSERT_NE(pond, nullptr);
    ASSERT_NE(pond->waterSurfacePoint.get(), nullptr);
    ASSERT_NE(pond->emptyPoint.get(), nullptr);
    ASSERT_NE(pond->maxPoint.get(), nullptr);
    EXPECT_LT(pond->emptyPoint->position().y, pond->maxPoint->position().y);
    Frame();
    // The pond starts full, so it is left to sink first; otherwise the tap would have no room to
    // raise the water.
    world.Advance(20);
    const float low = pond->waterSurfacePoint->position().y;
    EXPECT_LT(low, pond->maxPoint->position().y);

    GameObject* tap = engine::GameObject::Find("Tap");
    ASSERT_NE(tap, nullptr);
    auto* use = tap->GetComponent<InteractableTemplate>();
    ASSERT_EQ(FocusOn(tap->transform()->position() + Vector3(0, 0.4f, 0)), use);
    interact->TryInteract();
    // Read before time passes, so this shows that the tap reached the pond's fill, while the
    // height a second later shows the water following it.
    EXPECT_GT(pond->Offset(), 0);
    world.Advance(1);
    EXPECT_GT(pond->waterSurfacePoint->position().y, low);
}

}  // namespace
}  // namespace game
