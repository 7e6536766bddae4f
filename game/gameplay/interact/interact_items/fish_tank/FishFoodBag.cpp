/*
 * Registers the bag as a component; it reflects no fields of its own.
 */
#include "game/gameplay/interact/interact_items/fish_tank/FishFoodBag.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(FishFoodBag);

}  // namespace game
