/*
 * Answers the popup's questions by going through the current ShoppingController on each call and
 * keeping nothing, so a missing controller gives null instead of a stale pointer.
 */
#include "game/ui/popups/online_shop/ShopQuestLookup.h"

#include "game/gameplay/interact/interact_items/shopping/PurchaseInteractableQuestController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"

namespace game::shop_detail {

PurchaseInteractableQuestController* PurchaseQuest() {
    ShoppingController* shop = ShoppingController::Instance();
    return shop ? shop->PurchaseInteractableQuestController() : nullptr;
}

IPetShopping* PetShopping() {
    ShoppingController* shop = ShoppingController::Instance();
    return shop ? shop->PetShopping() : nullptr;
}

InteractableItemConfig* CurrentFocusItem() {
    // CheckCurrentFocusItem writes through its argument. Starting from null makes "no purchase
    // quest controller" read the same as "no item marked".
    InteractableItemConfig* item = nullptr;
    if (PurchaseInteractableQuestController* quest = PurchaseQuest())
        quest->CheckCurrentFocusItem(item);
    return item;
}

}  // namespace game::shop_detail
