/*
 * Binds one household entry of the shop configuration to its view and puts it in the scene's cart
 * when chosen. Show has to run first: it sets the config, price and icon that the later calls
 * read.
 */
#include "game/ui/popups/online_shop/UIShopInteractableItem.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/interactable_items/InteractableItemConfig.h"
#include "game/config/shop/ShopInteractableItemConfig.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/ui/popups/online_shop/ShopItemName.h"

namespace game {

std::string UIShopInteractableItem::ID() const {
    return _itemConfig ? _itemConfig->itemId : std::string();
}

void UIShopInteractableItem::Show(const ShopInteractableItemConfig& entry) {
    _itemConfig = entry.ItemConfig();
    _price = entry.Price();
    // An entry without a config gets an empty icon and, below, an empty name, so nothing from an
    // earlier Show stays visible.
    _icon = _itemConfig ? _itemConfig->Icon() : engine::AssetRef<engine::SpriteAsset>();
    for (const auto& image : icons)
        if (image) image->SetSpriteAsset(_icon);
    // The label is made from the id: "pet_bed" becomes "Pet bed".
    SetName(_itemConfig ? ShopItemDisplayName(_itemConfig->itemId) : std::string());
}

bool UIShopInteractableItem::TryGetSelected(bool& shouldClear) {
    shouldClear = true;
    if (ShoppingController* shop = ShoppingController::Instance())
        shop->AddInteractableToCart(_itemConfig.get(), _price);
    return true;
}

void UIShopInteractableItem::Reflect(engine::Fields& f) {
    f("icons", icons)("textName", textName);
}

LUMORA_REGISTER_COMPONENT(game::UIShopInteractableItem);

}  // namespace game
