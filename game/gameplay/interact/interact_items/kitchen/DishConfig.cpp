/*
 * Makes the field-less dish asset type known to the type registry.
 */
#include "game/gameplay/interact/interact_items/kitchen/DishConfig.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(DishConfig);

}  // namespace game
