// The shipped shop templates: the phone on its home point, the delivery side with its box and
// food drop, the two packages, and a placeholder for every household item the shop sells,
// each wired to its parts.
#include <gtest/gtest.h>

#include "engine/base/QuaternionMath.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/shopping/DeliveryController.h"
#include "game/gameplay/interact/interact_items/shopping/FoodPackage.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableGroupPlaceholder.h"
#include "game/gameplay/interact/interact_items/shopping/InteractablePlaceholder.h"
#include "game/gameplay/interact/interact_items/shopping/ItemPreview.h"
#include "game/gameplay/interact/interact_items/shopping/NewHouseUnlock.h"
#include "game/gameplay/interact/interact_items/shopping/RotatePackageCover.h"
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Loads the shipped shop templates and checks that their references, layers and item configs fit
// together, so that an editing mistake in a template is caught here. Each test places one
// template, or uses the delivery side that the fixture has already loaded, and then follows the
// links between its parts. Some tests also run a short action, such as swinging the covers or
// using the house sign, to show that the links work. Both kinds of placeholder share one helper
// for the wiring of their previews.
class ShoppingTemplatesTest : public ShoppingFixture {
protected:
    // The preview is the placeholder's only way in: a trigger standing for the placeholder.
    void ExpectPreviewWiring(IInteractableLoadable* holder, ItemPreview* preview) {
        // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on
        // with its next template.
        ASSERT_NE(preview, nullptr);
        auto* collider = preview->GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        EXPECT_EQ(preview->gameObject()->layer(), interact_testing::kInteractableLayer);
        auto* stand = preview->GetComponent<InteractableCollider>();
        ASSERT_NE(stand, nullptr);
        // Checks the link stored on the preview first, then the lookup the player uses to get from
        // a collider to an interactable. Both must end at the placeholder, not at the preview.
        EXPECT_EQ(stand->ParentInteractable(), holder);
        EXPECT_EQ(PlayerInteract::ResolveInteractable(collider), holder);
    }
};

TEST_F(ShoppingTemplatesTest, ThePhoneIsACarryableWithItsHomePoint) {
    GameObject* spot = Place("templates/shopping/SmartPhone.json", {0, 0.9f, 1});
    ASSERT_NE(spot, nullptr);
    auto* phone = spot->GetComponentInChildren<SmartPhone>();
    ASSERT_NE(phone, nullptr);
    ASSERT_NE(phone->ItemConfig(), nullptr);
    EXPECT_EQ(phone->ItemConfig()->itemId, "SmartPhone");
    EXPECT_EQ(phone->CarryType(), CarryType::RightHandLoose);
    EXPECT_TRUE(phone->IsCanThrow());
    EXPECT_NE(phone->PhysicAgent(), nullptr);
    EXPECT_NE(phone->highlight.get(), nullptr);
    ASSERT_NE(phone->autoComeBackRoot.get(), nullptr);
    // Lets the scene run once before the home point is compared with the phone's parent.
    Frame();
    // The home root must be the transform the phone hangs under at the start, so that coming back
    // means returning to that place.
    EXPECT_EQ(phone->autoComeBackRoot->Root(), phone->transform()->parent());
    EXPECT_EQ(phone->gameObject()->layer(), interact_testing::kInteractableLayer);
}

TEST_F(ShoppingTemplatesTest, TheDeliverySideHoldsTheShopTheBoxAndTheFoodDrop) {
    // The shop, the quest and the delivery setup share one object, so a component lookup from any
    // of them finds the others.
    EXPECT_EQ(shop->gameObject(), env->gameObject());
    EXPECT_EQ(quest->gameObject(), env->gameObject());
    // This is the shipped maximum; tests that need another one set it themselves.
    EXPECT_EQ(quest->maxPurchaseItemCount, 2);
    ASSERT_NE(env->deliveryPoint.get(), nullptr);
    EXPECT_EQ(box->ItemConfig()->itemId, "ItemPackage");
    EXPECT_EQ(box->CarryType(), CarryType::TwoHand);
    EXPECT_NE(box->PhysicAgent(), nullptr);
    EXPECT_TRUE(env->loadables.empty());  // the house's placeholders are the lead's to list

    auto* food = env->GetComponent<DeliveryController>();
    ASSERT_NE(food, nullptr);
    // Asserted before use, because the checks below read the prefab itself without creating a
    // package from it.
    ASSERT_NE(food->foodPackagePrefab.get(), nullptr);
    EXPECT_NE(food->foodDeliveryPoint.get(), nullptr);
    EXPECT_EQ(food->foodPackagePrefab->ItemConfig()->itemId, "FoodPackage");
    EXPECT_EQ(food->foodPackagePrefab->CarryType(), CarryType::TwoHand);
}

TEST_F(ShoppingTemplatesTest, TheBoxCoversSwingOpenAndShut) {
    env->ShowInteractableItemPackage();
    const auto covers = box->GetComponentsInChildren<RotatePackageCover>(true);
    // Includes inactive objects and expects one pair of covers. An empty list would let the loop
    // below pass without checking anything.
    ASSERT_EQ(covers.size(), 2u);
    using engine::QuaternionMath;
    for (RotatePackageCover* cover : covers) {
        // Opening is checked with no time passing, so GetOpened must set the final angle at once.
        cover->GetOpened();
        EXPECT_LT(QuaternionMath::Angle(cover->transform()->rotation(),
                                        QuaternionMath::Euler(cover->openEuler)),
                  0.5f);
        cover->GetClosed(false);
        // Closing with false is animated, so the test waits for the cover's own duration plus 0.1
        // s before comparing the angle.
        world.Advance(cover->tweenDuration + 0.1f);
        EXPECT_LT(QuaternionMath::Angle(cover->transform()->localRotation(),
                                        QuaternionMath::Euler(cover->closeEuler)),
                  0.5f);
    }
}

TEST_F(ShoppingTemplatesTest, EveryHouseholdItemOfTheShopHasAShippedPlaceholder) {
    struct Case {
        const char* templateName;
        const char* itemId;
        bool group;
    };
    // Must follow the order in which the shop lists its items, because the two id lists are
    // compared as sequences at the end. A new household item needs a template and a row here.
    const std::vector<Case> cases = {{"FloorLampPlaceholder", "FloorLamp", false},
                                     {"PottedPlantPlaceholder", "PottedPlant", false},
                                     {"SofaCushionsPlaceholder", "SofaCushions", true}};
    std::vector<std::string> sold;
    for (InteractableItemConfig* item : ShopItems())
        sold.push_back(item->itemId);
    // Collects the ids of the templates that loaded. Inside this test the name hides the fixture's
    // quest step of the same name.
    std::vector<std::string> placed;
    // Raised by 2 before each use, so the three templates stand at 0, 2 and 4.
    float x = -2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        GameObject* root =
            Place(std::string("templates/shopping/") + c.templateName + ".json", {x += 2, 0, 3});
        ASSERT_NE(root, nullptr);
        placed.push_back(c.itemId);
        if (c.group) {
            auto* holder = root->GetComponent<InteractableGroupPlaceholder>();
            ASSERT_NE(holder, nullptr);
            ASSERT_TRUE(holder->CheckHasConfig());
            EXPECT_EQ(holder->itemConfig->itemId, c.itemId);
            EXPECT_TRUE(holder->ValidateTargets());
            // Every cushion must be able to fly and must have its own point's root as its load
            // parent, otherwise it would land somewhere other than the place its point describes.
            for (const auto& point : holder->itemPointList) {
                auto* loadable = point.target->GetComponent<BasePickableItem>();
                ASSERT_NE(loadable, nullptr);
                EXPECT_EQ(loadable->GetLoadParent(), point.root.get());
            }
            EXPECT_NE(holder->indicator.get(), nullptr);
            EXPECT_NE(holder->highlight.get(), nullptr);
            ExpectPreviewWiring(holder, holder->preview.get());
        } else {
            auto* holder = root->GetComponent<InteractablePlaceholder>();
            ASSERT_NE(holder, nullptr);
            ASSERT_TRUE(holder->CheckHasConfig());
            EXPECT_TRUE(holder->CheckHasTarget());
            EXPECT_EQ(holder->itemConfig->itemId, c.itemId);
            EXPECT_NE(holder->indicator.get(), nullptr);
            EXPECT_NE(holder->highlight.get(), nullptr);
            ExpectPreviewWiring(holder, holder->preview.get());
        }
    }
    // Fails if the shop sells an item with no row above, if a row names an item that is not sold,
    // or if the order differs.
    EXPECT_EQ(sold, placed);
}

TEST_F(ShoppingTemplatesTest, TheHouseForSaleSaysTheMoneyIsNotEnough) {
    GameObject* root = Place("templates/shopping/HouseForSale.json", {0, 0, 2});
    ASSERT_NE(root, nullptr);
    auto* sign = root->GetComponent<NewHouseUnlock>();
    ASSERT_NE(sign, nullptr);
    // Looks at a point 1.4 high at the sign's position. The focus must be the sign before
    // TryInteract is called, as that acts on the focused object.
    EXPECT_EQ(FocusOn({0, 1.4f, 2}), sign);
    interact->TryInteract();
    // The whole list is compared, so using the sign must give this one notice and no other.
    EXPECT_EQ(Notices(), std::vector<std::string>{"Not enough money!"});
    sign->Highlight(true);
    EXPECT_TRUE(sign->highlight->enabled());
}

}  // namespace
}  // namespace game
