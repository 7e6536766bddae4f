/*
 * Lists the fields common to shop articles, then the reference to the delivered item, and
 * registers the type as an asset.
 */
#include "game/config/shop/ShopInteractableItemConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/interactable_items/InteractableItemConfig.h"

namespace game {

void ShopInteractableItemConfig::Reflect(engine::Fields& f) {
    ShopItemConfigBase::Reflect(f);
    f("ItemConfig", _itemConfig);
}

LUMORA_REGISTER_ASSET(ShopInteractableItemConfig);

}  // namespace game
