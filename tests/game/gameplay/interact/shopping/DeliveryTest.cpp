// The box's journey: announced with a notice and the delivery countdown, set down at the door
// 10 s of game time later with its sound, carried, and put away when it is returned. Food
// orders arrive as a food package that the fridge takes.
#include <gtest/gtest.h>

#include "game/gameplay/interact/interact_items/shopping/DeliveryController.h"
#include "game/gameplay/interact/interact_items/shopping/FoodPackage.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Records the wait announced with each send, so a test can check both how many sends were
// announced and the seconds given.
class DeliveryTest : public ShoppingFixture {
protected:
    void SetUp() override {
        // The base setup runs first, because the listener is added to the shop it provides.
        ShoppingFixture::SetUp();
        shop->OnGoodsDelivery.Add(this, [this](float wait) { waits.push_back(wait); });
    }
    // Asks for activeInHierarchy, so a box under an inactive parent counts as hidden too.
    bool BoxShown() const { return box->gameObject()->activeInHierarchy(); }

    std::vector<float> waits;
};

TEST_F(DeliveryTest, TheBoxIsHiddenUntilItIsDelivered) {
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(box->transform()->parent(), env->transform());
}

TEST_F(DeliveryTest, ASendIsAnnouncedForTwoSecondsAndTheBoxStandsAtTheDoorTenSecondsLater) {
    shop->AddInteractableToCart(Item("floor_lamp"), 250);
    shop->TryCheckoutCart();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Goods are being delivered!"});
    EXPECT_EQ(waits, std::vector<float>{10});

    // The times add up from the checkout: 1.9 s with the notice still up, 2.1 s with it gone, 9.9
    // s with no box, 10.1 s with the box at the door.
    world.Advance(1.9f);
    EXPECT_EQ(Notices().size(), 1u);
    world.Advance(0.2f);
    EXPECT_TRUE(Notices().empty());

    world.Advance(7.8f);  // 9.9 s
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(delivered->IsDone());
    world.Advance(0.2f);
    EXPECT_TRUE(BoxShown());
    EXPECT_TRUE(delivered->IsDone());
    engine::Transform* point = env->deliveryPoint.get();
    ASSERT_NE(point, nullptr);
    // Compared within 5 cm, not exactly.
    EXPECT_LT(engine::VectorMath::Distance(box->transform()->position(), point->position()), 0.05f);
    EXPECT_FALSE(env->Delivering());
}

TEST_F(DeliveryTest, ASecondSendWhileCountingDownStartsTheWaitAgain) {
    env->SendInteractablePackage();
    world.Advance(6);
    env->SendInteractablePackage();
    // Both sends are announced with the full 10 s, yet one notice is on screen, not two.
    EXPECT_EQ(waits, (std::vector<float>{10, 10}));
    EXPECT_EQ(Notices(), std::vector<std::string>{"Goods are being delivered!"});
    // 12 s would be enough for the first send, but just 6 s have passed since the second; the next
    // 4.1 s bring that to 10.1.
    world.Advance(6);  // 12 s after the first send
    EXPECT_FALSE(BoxShown());
    world.Advance(4.1f);
    EXPECT_TRUE(BoxShown());
}

TEST_F(DeliveryTest, ThePickStepFollowsTheBoxInAndOutOfTheHands) {
    // Sets the box out at once, without the countdown, as this test is about carrying.
    env->ShowInteractableItemPackage();
    HoldBox();
    EXPECT_TRUE(pickBox->IsDone());
    EXPECT_EQ(box->CarryType(), CarryType::TwoHand);
    EXPECT_TRUE(box->IsCanThrow());
    interact->TryDropItem(true);
    EXPECT_FALSE(pickBox->IsDone());
}

TEST_F(DeliveryTest, AReturnedBoxIsEmptiedHiddenAndBackUnderTheSetup) {
    box->AddItems({ShopCartInteractableItem{{5}, Item("floor_lamp")}});
    env->ShowInteractableItemPackage();
    HoldBox();
    // The hands let go before the box is returned, so the return starts with a box nobody carries.
    interact->ForceReleaseOnHandItem(false);
    env->ReturnInteractablePackage();
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(box->Items().empty());
    EXPECT_EQ(box->transform()->parent(), env->transform());
}

TEST_F(DeliveryTest, AFoodOrderLeavesAFoodPackageAtItsPointFiveSecondsLater) {
    auto* food = env->GetComponent<DeliveryController>();
    ASSERT_NE(food, nullptr);
    ASSERT_NE(food->foodPackagePrefab.get(), nullptr);
    QuestStepConfig* waiting = Step("waitFood");
    // Assigned before the order completes, so that the delivery has a step to mark when the
    // package arrives.
    food->waitingDeliveryFoodStep = waiting;
    food->OnCompleteOrderFood();
    // 4.9 s is just short of the 5 s wait, and the next 0.2 s go past it.
    world.Advance(4.9f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FoodPackage>().size(), 0u);
    world.Advance(0.2f);
    const auto packages = engine::Object::FindObjectsOfType<FoodPackage>();
    // Stops the test unless exactly one package came, since packages[0] is used from here on.
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_TRUE(waiting->IsDone());
    EXPECT_LT(engine::VectorMath::Distance(packages[0]->transform()->position(),
                                           food->foodDeliveryPoint->position()),
              0.3f);

    // The fridge stores it: the hands are emptied and the package is gone.
    QuestStepConfig* pickFood = Step("pickFood");
    // Set before the hold, which marks it.
    packages[0]->pickUpFoodPackageStep = pickFood;
    interact->ForceHoldItem(packages[0], true);
    EXPECT_TRUE(pickFood->IsDone());
    packages[0]->StorageFood(data);
    // A frame passes after storing before the package is searched for again.
    Frame();
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FoodPackage>().size(), 0u);
}

}  // namespace
}  // namespace game
