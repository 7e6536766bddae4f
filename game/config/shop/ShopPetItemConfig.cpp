/*
 * Lists the common article fields, then the kind of pet, and registers the type as an asset.
 */
#include "game/config/shop/ShopPetItemConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ShopPetItemConfig::Reflect(engine::Fields& f) {
    ShopItemConfigBase::Reflect(f);
    f("PetType", _petType);
}

LUMORA_REGISTER_ASSET(ShopPetItemConfig);

}  // namespace game
