// The cart and its checkout on the shipped delivery side: items kept in the order chosen with
// their duplicates, one pet at most, the pet bought first, nothing charged for household items,
// and the purchase quest holding the box back until it has all it asks for.
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Checks the path of an order from the cart into the box and on to delivery, using the shop, box
// and quest of the shared fixture. A checkout empties the cart into the box, merging equal items,
// and outside the quest a filled box is sent at once. While the purchase quest is active, the
// items are still packed but the box stays back until everything asked for has been bought.
// Filling and emptying the cart also moves the quest's first step forward and back.
class ShoppingCartTest : public ShoppingFixture {};

TEST_F(ShoppingCartTest, TheControllerIsTheScenesInstance) {
    EXPECT_EQ(ShoppingController::Instance(), shop);
    EXPECT_EQ(shop->EnvSetup(), env);
    EXPECT_EQ(shop->PurchaseInteractableQuestController(), quest);
}

TEST_F(ShoppingCartTest, CheckoutPacksItemsInOrderKeepingDuplicatesAndEmptiesTheCart) {
    InteractableItemConfig* lamp = Item("floor_lamp");
    InteractableItemConfig* plant = Item("potted_plant");
    EXPECT_TRUE(shop->AddInteractableToCart(lamp, 250));
    EXPECT_TRUE(shop->AddInteractableToCart(plant, 90));
    // Adds the lamp again at another price. The cart keeps three separate entries, while the box
    // merges them by item into two: the lamp with count 2 and the plant with count 1.
    EXPECT_TRUE(shop->AddInteractableToCart(lamp, 999));
    ASSERT_EQ(shop->CartInteractableItems().size(), 3u);
    EXPECT_EQ(shop->CartInteractableItems()[0].itemConfig.get(), lamp);
    EXPECT_EQ(shop->CartInteractableItems()[1].itemConfig.get(), plant);
    EXPECT_EQ(shop->CartInteractableItems()[2].itemConfig.get(), lamp);

    shop->TryCheckoutCart();
    EXPECT_TRUE(shop->CartInteractableItems().empty());
    ASSERT_EQ(box->Items().size(), 2u);
    EXPECT_EQ(box->Items().at(lamp).count, 2);
    EXPECT_EQ(box->Items().at(lamp).price, 250);  // the first entry's price
    EXPECT_EQ(box->Items().at(plant).count, 1);
    EXPECT_TRUE(box->CheckContains(lamp));
    EXPECT_FALSE(box->CheckContains(Item("sofa_cushions")));
    EXPECT_TRUE(env->Delivering());
}

TEST_F(ShoppingCartTest, AnEmptyCheckoutSendsNothing) {
    shop->TryCheckoutCart();
    EXPECT_FALSE(env->Delivering());
    EXPECT_TRUE(box->Items().empty());
    EXPECT_TRUE(Notices().empty());
}

TEST_F(ShoppingCartTest, TheCartTakesOnePetAndBuysItBeforeTheItemsArePacked) {
    MakePetSide();
    EXPECT_TRUE(shop->TryAddPetToCart(PetType::Dog, 800));
    // The second pet is refused and does not replace the first: the cart still holds the dog.
    EXPECT_FALSE(shop->TryAddPetToCart(PetType::Cat, 800));
    ASSERT_TRUE(shop->CheckHasPetInCart());
    EXPECT_EQ(shop->PetCartItem()->petType, PetType::Dog);
    shop->AddInteractableToCart(Item("floor_lamp"), 250);

    shop->TryCheckoutCart();
    // The log holds exactly one purchase, with the price given when the pet was added, so the
    // refused cat was never bought.
    EXPECT_EQ(log, std::vector<std::string>{"pet Dog 800"});
    EXPECT_TRUE(box->CheckContains(Item("floor_lamp")));
    EXPECT_FALSE(shop->CheckHasPetInCart());
}

TEST_F(ShoppingCartTest, HouseholdItemsAreNotCharged) {
    GameManager* gm = MakeGameManager();
    ASSERT_NE(gm, nullptr);
    gm->data.user.money = 1000;
    shop->AddInteractableToCart(Item("floor_lamp"), 250);
    shop->AddInteractableToCart(Item("potted_plant"), 90);
    shop->TryCheckoutCart();
    // The cart is worth 250 + 90 = 340, so charging for it would leave 660.
    EXPECT_EQ(gm->data.user.money, 1000);
    EXPECT_TRUE(env->Delivering());
}

TEST_F(ShoppingCartTest, InsideThePurchaseQuestTheBoxWaitsForEveryItemToBuy) {
    gameCfg->shopConfigGroup = shopConfig;
    StartQuestAskingForAll();
    const std::vector<InteractableItemConfig*> all = ShopItems();
    // At least two items are needed, or the first checkout would already complete the purchase and
    // there would be no waiting to test.
    ASSERT_GE(all.size(), 2u);

    shop->AddInteractableToCart(all[0], 1);
    shop->TryCheckoutCart();
    EXPECT_FALSE(env->Delivering());
    // A partial checkout still moves its items into the box. Only the sending is held back, and
    // the purchase step stays open.
    EXPECT_TRUE(box->CheckContains(all[0]));
    EXPECT_FALSE(purchased->IsDone());

    for (std::size_t i = 1; i < all.size(); ++i)
        shop->AddInteractableToCart(all[i], 1);
    EXPECT_TRUE(addToCart->IsDone());
    EXPECT_TRUE(quest->IsFinishPurchase());
    // The second checkout adds to what is already packed, so the box must end up with the first
    // item too, although it was no longer in the cart.
    shop->TryCheckoutCart();
    EXPECT_TRUE(env->Delivering());
    for (InteractableItemConfig* item : all)
        EXPECT_TRUE(box->CheckContains(item));
    EXPECT_TRUE(purchased->IsDone());
}

TEST_F(ShoppingCartTest, EmptyingTheCartAsksTheQuestForItsItemsAgain) {
    StartQuestAskingForAll();
    for (InteractableItemConfig* item : ShopItems())
        shop->AddInteractableToCart(item, 1);
    ASSERT_TRUE(addToCart->IsDone());
    ASSERT_TRUE(quest->IsFinishPurchase());

    // Emptying the cart without a checkout takes back the progress: the finished step reopens and
    // the focus returns to the first item of the shop.
    shop->EmptyCart();
    EXPECT_TRUE(shop->CartInteractableItems().empty());
    EXPECT_FALSE(addToCart->IsDone());
    EXPECT_FALSE(quest->IsFinishPurchase());
    InteractableItemConfig* focus = nullptr;
    EXPECT_TRUE(quest->CheckCurrentFocusItem(focus));
    EXPECT_EQ(focus, ShopItems().front());
}

}  // namespace
}  // namespace game
