/*
 * Fills a shelf item from the pet configuration and decides whether a tap may put that pet in the
 * cart. Show must run first, because it stores the pet type and price that TryGetSelected later
 * hands to ShoppingController. The result goes back to the shelf in two parts: the return value
 * says whether the cart took the pet, and shouldClear says whether the shelf should hide it.
 */
#include "game/ui/popups/online_shop/UIShopPetItem.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/config/shop/ShopPetItemConfig.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"

namespace game {

void UIShopPetItem::Show(const ShopPetItemConfig& entry) {
    _petType = entry.PetType();
    GameConfig* game =
        ConfigManager::HasInstance() ? ConfigManager::Instance()->gameCfg.get() : nullptr;
    PetConfigGroup* pets = game ? game->petConfigGroup.get() : nullptr;
    PetConfigGroup::PetAssetConfig asset;
    const bool found = pets && pets->TryGetPetAssetConfig(_petType, asset);
    // The type's own name stands in when the pet has no configuration or its display name is
    // empty, so the label is set either way.
    SetName(found && !asset.DisplayName().empty() ? asset.DisplayName()
                                                  : std::string(engine::NameOf(_petType)));
    if (!found) return;
    if (imageIcon) imageIcon->SetSpriteAsset(asset.Icon());
    _price = entry.Price();
    _icon = asset.Icon();
}

bool UIShopPetItem::TryGetSelected(bool& shouldClear) {
    ShoppingController* shop = ShoppingController::Instance();
    if (!shop) {
        shouldClear = false;
        return false;
    }
    if (shop->CheckHasPetInCart()) {
        // The refused pet stays on its shelf, so the caller must not hide it.
        shouldClear = false;
        PopupNotification::Show(kAlreadySelectPet, 2);
        // One pet an order: the refused choice empties the whole cart rather than leaving
        // the items chosen before it half-ordered.
        shop->EmptyCart();
        if (PopupOnlineShopping* popup = PopupOnlineShopping::Instance())
            popup->HandleCartEmptied();
        return false;
    }
    shouldClear = true;
    return shop->TryAddPetToCart(_petType, _price);
}

void UIShopPetItem::Reflect(engine::Fields& f) {
    f("imageIcon", imageIcon)("textName", textName);
}

LUMORA_REGISTER_COMPONENT(game::UIShopPetItem);

}  // namespace game
