/*
 * Lists the common shelf base's fields, then the pets under the key "Items".
 */
#include "game/config/shop/ShopPetGroupConfig.h"

#include "engine/core/Fields.h"
#include "game/config/shop/ShopPetItemConfig.h"

namespace game {

void ShopPetGroupConfig::Reflect(engine::Fields& f) {
    ShopShelfGroupConfigBase::Reflect(f);
    f("Items", _items);
}

}  // namespace game
