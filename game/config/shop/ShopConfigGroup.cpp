/*
 * Lists the two shelf groups under their field names and registers the class as an asset type.
 */
#include "game/config/shop/ShopConfigGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ShopConfigGroup::Reflect(engine::Fields& f) {
    f("InteractableGroupConfig", _interactableGroupConfig)("PetGroupConfig", _petGroupConfig);
}

LUMORA_REGISTER_ASSET(ShopConfigGroup);

}  // namespace game
