// The online shop on its shipped templates: shelves filled from the shop configuration with
// their prices, coming-soon and owned art, choices that go into the scene's cart and fly into
// the drawn cart, one pet an order, the purchase quest's highlight, confirm and close.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/anim/UIAnimationBase.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "game/ui/popups/online_shop/UIShopCart.h"
#include "game/ui/popups/online_shop/UIShopInteractableGroup.h"
#include "game/ui/popups/online_shop/UIShopInteractableItem.h"
#include "game/ui/popups/online_shop/UIShopPetGroup.h"
#include "game/ui/popups/online_shop/UIShopPetItem.h"
#include "game/ui/popups/online_shop/UIShopSelectItem.h"
#include "game/ui/popups/online_shop/UIShopShelf.h"
#include "game/ui/popups/online_shop/UIShopShelves.h"
#include "game/ui/widgets/LMButton.h"
#include "game/ui/widgets/Tabs.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Opens the shop popup over the shopping scene and presses its shelves through
// HandleSelectClicked. A choice shows in three places that the tests compare: the shelf, the
// scene's cart in `shop`, and the icons drawn in the popup's cart. The scene's cart outlives the
// popup, while the shelves and drawn icons start afresh at each opening. The shelf and drawn cart
// helpers go through Popup(), so they need an open popup, and `closes` counts calls of the
// callback handed to Show.
class PopupOnlineShoppingTest : public ShoppingFixture {
protected:
    PopupOnlineShopping* Open() {
        PopupOnlineShopping* popup = PopupOnlineShopping::Show([this] { ++closes; });
        EXPECT_NE(popup, nullptr);
        EXPECT_EQ(PopupOnlineShopping::Instance(), popup);
        return popup;
    }
    static PopupOnlineShopping* Popup() { return PopupOnlineShopping::Instance(); }
    static std::vector<UIShopShelf*> HouseShelves() {
        std::vector<UIShopShelf*> shelves;
        for (const auto& s : Popup()->shelves->interactableGroup->shelves)
            shelves.push_back(s.get());
        return shelves;
    }
    static std::vector<UIShopShelf*> PetShelves() {
        std::vector<UIShopShelf*> shelves;
        for (const auto& s : Popup()->shelves->petGroup->shelves)
            shelves.push_back(s.get());
        return shelves;
    }
    // An unset reference counts as not shown, so a shelf without that piece of art reads as false
    // instead of crashing.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool Selectable(UIShopShelf* shelf) {
        return shelf->buttonSelect && shelf->buttonSelect->interactable();
    }
    // False both for a shelf that was never given an item and for one whose item is hidden; use
    // Item() to tell the two apart.
    static bool HoldsItem(UIShopShelf* shelf) {
        return shelf->Item() && shelf->Item()->gameObject()->activeSelf();
    }
    // A shop of `count` copies of the lamp, and no pets.
    void UseLampShop(int count) {
        std::string items;
        // Each entry refers to the same asset, so a count of 5 gives five shop entries for one
        // item config. The separator goes before every entry but the first, which keeps the JSON
        // valid.
        for (int i = 0; i < count; ++i)
            items += std::string(i ? ", " : "") +
                     R"({"asset": "config/shop/ShopItems.json#floor_lamp"})";
        world.content().AddFile("config/TestShop.json", R"({"type": "ShopConfigGroup",
            "InteractableGroupConfig": {"Items": [)" + items +
                                                            R"(]}})");
        // Has to happen before Open, since opening is what fills the shelves from the shop
        // configuration.
        gameCfg->shopConfigGroup = Load<ShopConfigGroup>("config/TestShop.json");
    }
    // Gives the slot's anchored position, the same measure the tests read from the icons, so the
    // two can be compared directly.
    static engine::Vector2 SlotAt(UIShopCart* cart, int index) {
        return cart->placePoints[index]->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    std::size_t DrawnCart() const { return Popup()->cart->SelectItems().size(); }

    int closes = 0;
};

TEST_F(PopupOnlineShoppingTest, OpeningFillsTheShelvesInShopOrderWithTheirPrices) {
    QuestStepConfig* openShop = Step("openShop");
    auto* prefab = dynamic_cast<PopupOnlineShopping*>(
        GUIManager::Instance()->GetPrefab(UiPanelType::PopupOnlineShopping));
    ASSERT_NE(prefab, nullptr);
    // Set on the prefab, not on the opened popup, because opening itself marks the step; a step
    // assigned after Open would come too late.
    prefab->openShopStep = openShop;
    Open();
    EXPECT_TRUE(openShop->IsDone());
    ASSERT_EQ(Popup()->tabs->Buttons().size(), 2u);

    const std::vector<UIShopShelf*> shelves = HouseShelves();
    const std::vector<InteractableItemConfig*> items = ShopItems();
    // Strictly more shelves than items, so the loop also reaches shelves that must stay empty.
    ASSERT_GT(shelves.size(), items.size());
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        SCOPED_TRACE(i);
        if (i >= items.size()) {
            EXPECT_EQ(shelves[i]->Item(), nullptr);
            continue;
        }
        auto* item = dynamic_cast<UIShopInteractableItem*>(shelves[i]->Item());
        ASSERT_NE(item, nullptr);
        // Compared by pointer: the shelf must hold the configured item itself, in shop order, not
        // an equal copy.
        EXPECT_EQ(item->ItemConfig(), items[i]);
        EXPECT_EQ(item->ID(), items[i]->itemId);
        EXPECT_EQ(item->transform()->parent(), shelves[i]->contentContainer.get());
        EXPECT_EQ(
            shelves[i]->textPrice->text(),
            std::to_string(shopConfig->InteractableGroupConfig().Items()[i]->Price()) + " coins");
        EXPECT_TRUE(Shown(shelves[i]->availableObject));
        EXPECT_FALSE(Shown(shelves[i]->comingSoonObject));
        EXPECT_TRUE(Shown(shelves[i]->purchaseObject));
        EXPECT_TRUE(Selectable(shelves[i]));
    }
}

TEST_F(PopupOnlineShoppingTest, WithoutAPetSideEveryPetIsComingSoon) {
    Open();
    const std::vector<UIShopShelf*> shelves = PetShelves();
    ASSERT_GE(shelves.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // A pet that is coming soon still sits on its shelf; only the art and the select button
        // differ from one on sale.
        EXPECT_NE(shelves[i]->Item(), nullptr);
        EXPECT_TRUE(Shown(shelves[i]->comingSoonObject));
        EXPECT_FALSE(Shown(shelves[i]->availableObject));
        EXPECT_FALSE(Selectable(shelves[i]));
    }
}

TEST_F(PopupOnlineShoppingTest, AnOwnedPetShowsOwnedAndCannotBeChosen) {
    shopping_testing::FakePetShopping* pets = MakePetSide();
    // Set before Open, so the shelves already know the owned pet when they are filled.
    pets->owned = PetType::Cat;
    Open();
    for (UIShopShelf* shelf : PetShelves()) {
        auto* pet = dynamic_cast<UIShopPetItem*>(shelf->Item());
        // Shelves without a pet have nothing to compare and are passed over.
        if (!pet) continue;
        SCOPED_TRACE(engine::NameOf(pet->PetType()));
        const bool owned = pet->PetType() == PetType::Cat;
        EXPECT_EQ(Shown(shelf->ownedObject), owned);
        EXPECT_EQ(Shown(shelf->purchaseObject), !owned);
        EXPECT_EQ(Selectable(shelf), !owned);
    }
}

TEST_F(PopupOnlineShoppingTest, ChoosingAShelfPutsItsItemInTheCartAndFliesItsIcon) {
    Open();
    UIShopShelf* shelf = HouseShelves()[1];
    auto* item = dynamic_cast<UIShopInteractableItem*>(shelf->Item());
    ASSERT_NE(item, nullptr);
    shelf->HandleSelectClicked();
    ASSERT_EQ(shop->CartInteractableItems().size(), 1u);
    EXPECT_EQ(shop->CartInteractableItems()[0].itemConfig.get(), item->ItemConfig());
    // The cart entry carries its own price beside the config, so both are checked.
    EXPECT_EQ(shop->CartInteractableItems()[0].price, item->Price());
    // The choice hides the item and disables the button, so the same shelf cannot be chosen twice.
    EXPECT_FALSE(HoldsItem(shelf));
    EXPECT_FALSE(Selectable(shelf));
    ASSERT_EQ(DrawnCart(), 1u);

    UIShopCart* cart = Popup()->cart.get();
    UIShopSelectItem* icon = cart->SelectItems()[0].get();
    // Long enough for the flight to end; the icon then has to lie within half a unit of the first
    // slot.
    world.Advance(0.6f);
    EXPECT_LT(
        engine::VectorMath::Distance(icon->RectTransform()->anchoredPosition(), SlotAt(cart, 0)),
        0.5f);
}

TEST_F(PopupOnlineShoppingTest, TheFifthIconWithFourSlotsFliesToTheCartsOrigin) {
    // Five choices against the four slots of the shipped cart, so the icon at index 4 has no slot
    // to fly to.
    UseLampShop(5);
    Open();
    UIShopCart* cart = Popup()->cart.get();
    ASSERT_EQ(cart->placePoints.size(), 4u);
    for (int i = 0; i < 5; ++i)
        HouseShelves()[i]->HandleSelectClicked();
    EXPECT_EQ(shop->CartInteractableItems().size(), 5u);  // the same item five times
    ASSERT_EQ(DrawnCart(), 5u);
    world.Advance(0.6f);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(engine::VectorMath::Distance(
                      cart->SelectItems()[i]->RectTransform()->anchoredPosition(), SlotAt(cart, i)),
                  0.5f);
    // The length of the anchored position is its distance from (0, 0), so a small value puts the
    // fifth icon at the cart's origin.
    EXPECT_LT(
        engine::VectorMath::Magnitude(cart->SelectItems()[4]->RectTransform()->anchoredPosition()),
        0.5f);
}

TEST_F(PopupOnlineShoppingTest, ASecondPetIsRefusedForTwoSecondsAndTheCartEmptied) {
    MakePetSide();
    Open();
    HouseShelves()[0]->HandleSelectClicked();
    const std::vector<UIShopShelf*> pets = PetShelves();
    pets[0]->HandleSelectClicked();
    ASSERT_TRUE(shop->CheckHasPetInCart());
    EXPECT_FALSE(HoldsItem(pets[0]));
    // The house item and the first pet: the limit of one applies to pets, not to the order as a
    // whole.
    EXPECT_EQ(DrawnCart(), 2u);

    // The refusal empties the whole cart, including the house item chosen earlier, and not just
    // the pet.
    pets[1]->HandleSelectClicked();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Already select a pet!"});
    EXPECT_FALSE(shop->CheckHasPetInCart());
    EXPECT_TRUE(shop->CartInteractableItems().empty());
    EXPECT_EQ(DrawnCart(), 0u);
    // Every shelf offers its item again, the refused pet's untouched.
    EXPECT_TRUE(HoldsItem(HouseShelves()[0]));
    EXPECT_TRUE(Selectable(HouseShelves()[0]));
    EXPECT_TRUE(HoldsItem(pets[0]));
    EXPECT_TRUE(HoldsItem(pets[1]));
    EXPECT_TRUE(Selectable(pets[1]));

    // The notice is still up at 1.9 s and gone at 2.1 s, which brackets the two seconds.
    world.Advance(1.9f);
    EXPECT_EQ(Notices().size(), 1u);
    world.Advance(0.2f);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(PopupOnlineShoppingTest, ConfirmChecksOutAndClosesOnce) {
    Open();
    HouseShelves()[0]->HandleSelectClicked();
    HouseShelves()[2]->HandleSelectClicked();
    Popup()->HandleConfirmClicked();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(shop->CartInteractableItems().empty());
    EXPECT_TRUE(env->Delivering());
    // The checkout puts the chosen items into the delivery box; emptying the cart alone would not
    // show that they were ordered.
    EXPECT_TRUE(box->CheckContains(ShopItems()[0]));
    EXPECT_TRUE(box->CheckContains(ShopItems()[2]));
}

TEST_F(PopupOnlineShoppingTest, ClosingWithoutConfirmingKeepsTheCartAndEmptiesTheShelves) {
    Open();
    HouseShelves()[0]->HandleSelectClicked();
    // Taken before Close, because HouseShelves() goes through Popup(), which has no popup to offer
    // afterwards.
    UIShopShelf* shelf = HouseShelves()[0];
    Popup()->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shop->CartInteractableItems().size(), 1u);
    EXPECT_FALSE(env->Delivering());
    EXPECT_EQ(shelf->Item(), nullptr);

    Open();  // the shelves start afresh; the cart is the scene's
    EXPECT_TRUE(HoldsItem(HouseShelves()[0]));
    EXPECT_EQ(DrawnCart(), 0u);
    EXPECT_EQ(shop->CartInteractableItems().size(), 1u);
}

TEST_F(PopupOnlineShoppingTest, OrderMarksItsStepAndCloses) {
    Open();
    QuestStepConfig* order = Step("order");
    // Setting it on the open popup is early enough here, since only Order() marks this step.
    Popup()->orderStepConfig = order;
    Popup()->Order();
    EXPECT_TRUE(order->IsDone());
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(PopupOnlineShoppingTest, TheShelfOfThePurchaseQuestsNextItemIsHighlighted) {
    // Started before Open, so the first filling of the shelves already sees what the quest asks
    // for.
    StartQuestAskingForAll();
    Open();
    // One flag per shelf, in shelf order. Comparing the whole list also catches a second shelf lit
    // by mistake.
    auto highlighted = [] {
        std::vector<bool> lit;
        for (UIShopShelf* shelf : HouseShelves())
            lit.push_back(shelf->highlightAnimation &&
                          shelf->highlightAnimation->gameObject()->activeSelf());
        return lit;
    };
    std::vector<bool> expected(HouseShelves().size(), false);
    expected[0] = true;
    EXPECT_EQ(highlighted(), expected);
    // Choosing the lit item only turns its highlight off. The next item, at index 1, lights up
    // when UpdateData runs.
    HouseShelves()[0]->HandleSelectClicked();
    EXPECT_EQ(highlighted(), std::vector<bool>(HouseShelves().size(), false));
    Popup()->UpdateData();
    expected[0] = false;
    expected[1] = true;
    EXPECT_EQ(highlighted(), expected);
}

TEST_F(PopupOnlineShoppingTest, ClosingBeforeThePetQuestsPetIsClaimedTakesItsShopStepsBack) {
    shopping_testing::FakePetShopping* pets = MakePetSide();
    // Buying the dog is the quest's aim, and `claimed` decides whether closing takes the shop
    // steps back.
    pets->questTarget = PetType::Dog;
    pets->claimed = false;
    Open();
    UIShopPetGroup* group = Popup()->shelves->petGroup.get();
    QuestStepConfig* open = Step("openPetShop");
    QuestStepConfig* add = Step("addPet");
    QuestStepConfig* buy = Step("buyPet");
    group->openShopStep = open;
    group->addToCartStep = add;
    group->purchasePetStep = buy;
    // Finds the dog by type, not by position; the choice marks addToCartStep, which was assigned
    // just before.
    for (UIShopShelf* shelf : PetShelves()) {
        auto* pet = dynamic_cast<UIShopPetItem*>(shelf->Item());
        if (pet && pet->PetType() == PetType::Dog) shelf->HandleSelectClicked();
    }
    EXPECT_TRUE(add->IsDone());
    // Marked by hand: the step was assigned after the popup had opened, so the opening could not
    // mark it.
    open->Done();
    Popup()->Close();
    EXPECT_FALSE(open->IsDone());
    EXPECT_FALSE(add->IsDone());

    // With the pet claimed the same close leaves the step done, which shows that taking back
    // depends on the claim.
    pets->claimed = true;
    Open();
    Popup()->shelves->petGroup->addToCartStep = add;
    add->Done();
    Popup()->Close();
    EXPECT_TRUE(add->IsDone());
}

}  // namespace
}  // namespace game
