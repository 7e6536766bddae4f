/*
 * Registers the empty marker type with the engine's type registry as a component.
 */
#include "game/gameplay/interact/interact_items/pet/PetModel.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(game::PetModel);

}  // namespace game
