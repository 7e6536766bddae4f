/*
 * Fills the household shelves and keeps the purchase quest's pointer on the right one. Init pairs
 * shelves with configured items by index, and UpdateData then marks the shelf whose item the quest
 * wants. A choice sends the icon to the container and moves the pointer; RestoreItems and CleanUp
 * take the marks off again. The quest's item is looked up afresh each time, so no copy of it can
 * go stale here.
 */
#include "game/ui/popups/online_shop/UIShopInteractableGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/shop/ShopInteractableGroupConfig.h"
#include "game/config/shop/ShopInteractableItemConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/UIIndicatorHelper.h"
#include "game/ui/popups/online_shop/ShopQuestLookup.h"
#include "game/ui/popups/online_shop/UIShopInteractableItem.h"
#include "game/ui/popups/online_shop/UIShopShelf.h"

namespace game {

// Creates a new item for each stocked shelf and destroys none, so CleanUp belongs between two
// fills. The container pointer is kept without ownership and is used later by HandleSelectItem.
void UIShopInteractableGroup::Init(shop_detail::ICanContainShelves* container,
                                   const ShopInteractableGroupConfig& group) {
    _container = container;
    const auto& items = group.Items();
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        UIShopShelf* shelf = shelves[i].get();
        if (!shelf) continue;
        shelf->Init(this);
        shelf->Unfocus();
        // A shelf with nothing to sell stays out of sight rather than offering nothing.
        const bool stocked = i < items.size() && items[i] && items[i]->ItemConfig();
        // Shelf and item share one index, so a gap in the list hides its own shelf and does not
        // shift the later ones. With six shelves and four complete entries, shelves 4 and 5 are
        // hidden.
        shelf->gameObject()->SetActive(stocked);
        if (!stocked) continue;
        if (!interactableItemPrefab) continue;
        UIShopInteractableItem* item =
            engine::Instantiate(interactableItemPrefab.get(), shelf->transform());
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->Show(*items[i]);
        // An unavailable item is still created and shown; the flag only tells the shelf that it is
        // not on offer.
        shelf->SetItem(item, !items[i]->NotAvailable());
    }
}

UIShopShelf* UIShopInteractableGroup::ShelfOf(InteractableItemConfig* itemConfig) const {
    if (!itemConfig) return nullptr;
    for (const auto& shelf : shelves) {
        // The shelf hands out the base type. The cast gives null for an empty shelf as well as for
        // another kind of item, so both are passed over.
        auto* item = shelf ? dynamic_cast<UIShopInteractableItem*>(shelf->Item()) : nullptr;
        if (item && item->ItemConfig() == itemConfig) return shelf.get();
    }
    return nullptr;
}

void UIShopInteractableGroup::UpdateData() {
    InteractableItemConfig* focus = shop_detail::CurrentFocusItem();
    for (const auto& shelf : shelves) {
        if (!shelf) continue;
        // Household items are not tracked as owned, so this mark is cleared on each shelf,
        // including those the quest does not ask for.
        shelf->ToggleOwned(false);
        auto* item = dynamic_cast<UIShopInteractableItem*>(shelf->Item());
        if (!item || !focus || item->ItemConfig() != focus) continue;
        shelf->Focus();
        if (shelf->Indicator()) shelf->Indicator()->ShowIndicator(addToCartStep.get());
    }
}

void UIShopInteractableGroup::HandleSelectItem(UIShopShelf* shelf, UIShopItemBase* item) {
    if (!shelf || !item) return;
    // The pointer leaves the chosen shelf before the next one is looked up, so two shelves are not
    // pointed at together.
    if (shelf->Indicator()) shelf->Indicator()->HideIndicator(addToCartStep.get());
    if (_container) _container->AddItemToCart(shelf->transform()->position(), item->Icon());
    // ShelfOf takes null and returns null, so when the quest marks nothing more, no pointer is
    // shown.
    if (UIShopShelf* next = ShelfOf(shop_detail::CurrentFocusItem()); next && next->Indicator())
        next->Indicator()->ShowIndicator(addToCartStep.get());
    shelf->Unfocus();
}

void UIShopInteractableGroup::RestoreItems() {
    for (const auto& shelf : shelves) {
        if (!shelf) continue;
        // UpdateData only adds focus and pointer and never removes them. Old marks have to go from
        // each shelf first, or a shelf marked earlier would keep them beside the new one.
        if (shelf->Indicator()) shelf->Indicator()->HideIndicator(addToCartStep.get());
        shelf->Unfocus();
        shelf->ToggleItem(true);
    }
    UpdateData();
}

void UIShopInteractableGroup::HideCurrentFocusItemIndicatorForQuestPurchase() {
    UIShopShelf* shelf = ShelfOf(shop_detail::CurrentFocusItem());
    if (shelf && shelf->Indicator()) shelf->Indicator()->HideIndicator(addToCartStep.get());
}

void UIShopInteractableGroup::CleanUp() {
    for (const auto& shelf : shelves) {
        if (!shelf) continue;
        // The pointer is hidden while the shelf still has its item, before the shelf's own
        // clean-up.
        if (shelf->Indicator()) shelf->Indicator()->HideIndicator(addToCartStep.get());
        shelf->CleanUp();
    }
}

void UIShopInteractableGroup::Reflect(engine::Fields& f) {
    f("shelves", shelves)("interactableItemPrefab", interactableItemPrefab)("addToCartStep",
                                                                            addToCartStep);
}

LUMORA_REGISTER_COMPONENT(game::UIShopInteractableGroup);
LUMORA_REGISTER_OPERATION(game::UIShopInteractableGroup,
                          HideCurrentFocusItemIndicatorForQuestPurchase);

}  // namespace game
