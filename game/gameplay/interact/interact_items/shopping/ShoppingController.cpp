/*
 * Collects chosen goods in two stores, an optional for the pet and a list for household items, and
 * passes them on at checkout. Awake puts the controller in a shared slot that Instance reads, and
 * OnDestroy empties it again. The purchase quest hears about each added item, each bought item and
 * an emptied cart, while the environment setup receives the items and starts the delivery. The
 * quest, the setup and the pet shop may each be absent; their part is then skipped.
 */
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/shopping/IPetShopping.h"
#include "game/gameplay/interact/interact_items/shopping/PurchaseInteractableQuestController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingEnvironmentSetup.h"
#include "game/utilities/SingletonState.h"

namespace game {

ShoppingController* ShoppingController::Instance() {
    auto* slot = detail::FindSlotOf<ShoppingController>();
    return slot ? slot->instance.get() : nullptr;
}

void ShoppingController::Awake() {
    if (auto* slot = detail::SlotOf<ShoppingController>()) slot->instance = this;
}

void ShoppingController::OnDestroy() {
    auto* slot = detail::FindSlotOf<ShoppingController>();
    // Only the registered controller clears the slot; if another has taken it over since, the
    // destruction of this one leaves the newer entry alone.
    if (slot && slot->instance.get() == this) slot->instance = nullptr;
}

bool ShoppingController::TryAddPetToCart(PetType petType, int price) {
    if (_petCartItem) return false;
    ShopCartPetItem item;
    item.price = price;
    item.petType = petType;
    _petCartItem = item;
    return true;
}

bool ShoppingController::AddInteractableToCart(InteractableItemConfig* itemConfig, int price) {
    ShopCartInteractableItem item;
    item.price = price;
    item.itemConfig = itemConfig;
    _cartInteractableItems.push_back(item);
    // Told after the append, so the list the quest gets already holds the new item.
    if (auto* quest = PurchaseInteractableQuestController())
        quest->HandleItemAddToCart(itemConfig, _cartInteractableItems);
    return true;
}

void ShoppingController::TryCheckoutCart() {
    if (_petCartItem) {
        if (IPetShopping* pets = PetShopping())
            pets->TryPurchasePet(_petCartItem->petType, _petCartItem->price);
    }
    if (!_cartInteractableItems.empty()) {
        // The items travel with their prices, but nothing is charged for them.
        auto* quest = PurchaseInteractableQuestController();
        if (ShoppingEnvironmentSetup* env = EnvSetup()) {
            // Filled before the send below, so a box that leaves now includes this cart. While the
            // quest is unfinished the box just gathers items across checkouts.
            env->AddItemsToPackage(_cartInteractableItems);
            if (!quest || quest->IsFinishPurchase()) env->SendInteractablePackage();
        }
        if (quest) {
            // A copy: reporting the last item may complete steps whose wiring shops again.
            const std::vector<ShopCartInteractableItem> bought = _cartInteractableItems;
            for (const ShopCartInteractableItem& item : bought)
                quest->HandleItemPurchased(item);
        }
    }
    ClearCart();
}

void ShoppingController::ClearCart() {
    _petCartItem.reset();
    _cartInteractableItems.clear();
}

void ShoppingController::EmptyCart() {
    ClearCart();
    // Unlike plain ClearCart, which checkout also uses, this tells the quest, and only once the
    // cart is already empty.
    if (auto* quest = PurchaseInteractableQuestController()) quest->HandleCartCleared();
}

void ShoppingController::Reflect(engine::Fields& f) {
    f("EnvSetup", envSetup)("PurchaseInteractableQuestController",
                            purchaseInteractableQuestController)("petShopping", petShopping);
}

LUMORA_REGISTER_COMPONENT(game::ShoppingController);
LUMORA_REGISTER_OPERATION(game::ShoppingController, TryCheckoutCart);
LUMORA_REGISTER_OPERATION(game::ShoppingController, ClearCart);

}  // namespace game
