/*
 * Lists the group's fields: those of the common shelf base first, then the household items.
 */
#include "game/config/shop/ShopInteractableGroupConfig.h"

#include "engine/core/Fields.h"
#include "game/config/shop/ShopInteractableItemConfig.h"

namespace game {

void ShopInteractableGroupConfig::Reflect(engine::Fields& f) {
    ShopShelfGroupConfigBase::Reflect(f);
    f("Items", _items);
}

}  // namespace game
