/*
 * Fills the pet shelves and ties them to the scene's pet shopping, which decides what is owned and
 * which pet the quest wants. Init creates the items, UpdateData marks owned pets, and a choice
 * sends the icon to the container and may finish the add-to-cart step. The pet side can be null,
 * and each method that asks for it allows for that. CleanUp settles the quest steps before
 * emptying the shelves.
 */
#include "game/ui/popups/online_shop/UIShopPetGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/shop/ShopPetGroupConfig.h"
#include "game/config/shop/ShopPetItemConfig.h"
#include "game/gameplay/interact/interact_items/shopping/IPetShopping.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/UIIndicatorHelper.h"
#include "game/ui/popups/online_shop/ShopQuestLookup.h"
#include "game/ui/popups/online_shop/UIShopPetItem.h"
#include "game/ui/popups/online_shop/UIShopShelf.h"

namespace game {

namespace {

// Null for an unset shelf, an empty one or one holding something other than a pet, so callers need
// a single test.
UIShopPetItem* PetOn(const engine::Ref<UIShopShelf>& shelf) {
    return shelf ? dynamic_cast<UIShopPetItem*>(shelf->Item()) : nullptr;
}

}  // namespace

void UIShopPetGroup::Init(shop_detail::ICanContainShelves* container,
                          const ShopPetGroupConfig& group) {
    _container = container;
    const auto& items = group.Items();
    // Pets are on offer only where the scene can deliver them.
    const bool petsSold = shop_detail::PetShopping() != nullptr;
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        UIShopShelf* shelf = shelves[i].get();
        if (!shelf) continue;
        shelf->Init(this);
        shelf->Unfocus();
        // As on the household page, a shelf with no pet to sell stays out of sight.
        const bool stocked = i < items.size() && items[i];
        // Pairing is by index: with four shelves and three pets set, shelf 3 is hidden. Shelves
        // from an earlier fill are switched back on here if they are stocked now.
        shelf->gameObject()->SetActive(stocked);
        if (!stocked || !petItemPrefab) continue;
        UIShopPetItem* item = engine::Instantiate(petItemPrefab.get(), shelf->transform());
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->Show(*items[i]);
        // Both conditions must hold for a pet to be on offer. Without a pet side petsSold is
        // false, so even an available pet is placed as not on offer.
        shelf->SetItem(item, petsSold && !items[i]->NotAvailable());
    }
}

void UIShopPetGroup::UpdateData() {
    IPetShopping* pets = shop_detail::PetShopping();
    for (const auto& shelf : shelves) {
        UIShopPetItem* item = PetOn(shelf);
        if (!item) continue;
        // The mark is set both ways, so calling this again also clears it from a pet that no
        // longer counts as owned.
        shelf->ToggleOwned(pets && pets->CheckPetTypeOwned(item->PetType()));
    }
}

void UIShopPetGroup::HandleSelectItem(UIShopShelf* shelf, UIShopItemBase* item) {
    auto* pet = dynamic_cast<UIShopPetItem*>(item);
    if (!shelf || !pet) return;
    // The icon flies for any chosen pet; only the quest's own pet goes on to complete the step
    // below.
    if (_container) _container->AddItemToCart(shelf->transform()->position(), pet->Icon());
    IPetShopping* pets = shop_detail::PetShopping();
    if (pets && pets->CheckIsPurchaseQuestTarget(pet->PetType()) && addToCartStep)
        addToCartStep->Done();
}

void UIShopPetGroup::RestoreItems() {
    for (const auto& shelf : shelves)
        if (shelf) shelf->ToggleItem(true);
    // Ownership is worked out again once the items are back, as putting them back says nothing
    // about which pets are owned.
    UpdateData();
}

UIShopShelf* UIShopPetGroup::QuestShelf() const {
    IPetShopping* pets = shop_detail::PetShopping();
    if (!pets) return nullptr;
    // Returns the first matching shelf in list order, so if two shelves held the target pet only
    // the earlier would be pointed at.
    for (const auto& shelf : shelves) {
        UIShopPetItem* item = PetOn(shelf);
        if (item && pets->CheckIsPurchaseQuestTarget(item->PetType())) return shelf.get();
    }
    return nullptr;
}

void UIShopPetGroup::TryShowIndicatorForQuestPurchase() {
    // The target is looked up at the time of the call, so this needs Init to have placed the pets;
    // before that no shelf matches and nothing is shown.
    UIShopShelf* shelf = QuestShelf();
    if (shelf && shelf->Indicator()) shelf->Indicator()->ShowIndicator(addToCartStep.get());
}

void UIShopPetGroup::TryHideIndicatorForQuestPurchase() {
    UIShopShelf* shelf = QuestShelf();
    if (shelf && shelf->Indicator()) shelf->Indicator()->HideIndicator(addToCartStep.get());
}

void UIShopPetGroup::CleanUp() {
    IPetShopping* pets = shop_detail::PetShopping();
    // Without a pet side the steps are left as they are. With one, an unclaimed pet means the
    // player has to go through opening, choosing and purchasing again, so all three steps are
    // reset together.
    if (pets && !pets->CheckPurchaseQuestTargetClaimed()) {
        for (const auto& step : {openShopStep, addToCartStep, purchasePetStep})
            if (step) step->ResetStep();
    }
    for (const auto& shelf : shelves)
        if (shelf) shelf->CleanUp();
}

void UIShopPetGroup::Reflect(engine::Fields& f) {
    f("shelves", shelves)("petItemPrefab", petItemPrefab)("openShopStep", openShopStep)(
        "addToCartStep", addToCartStep)("purchasePetStep", purchasePetStep);
}

LUMORA_REGISTER_COMPONENT(game::UIShopPetGroup);
LUMORA_REGISTER_OPERATION(game::UIShopPetGroup, TryShowIndicatorForQuestPurchase);
LUMORA_REGISTER_OPERATION(game::UIShopPetGroup, TryHideIndicatorForQuestPurchase);

}  // namespace game
