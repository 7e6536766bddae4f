/*
 * Registers the DishConfig asset type with the engine's type registry.
 */
#include "game/gameplay/interact/interact_items/cooking/DishConfig.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(DishConfig);

}  // namespace game
