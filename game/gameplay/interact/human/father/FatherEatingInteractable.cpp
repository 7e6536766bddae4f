/*
 * Registers the father's breakfast interactable; its behaviour comes from the shared template.
 */
#include "game/gameplay/interact/human/father/FatherEatingInteractable.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(FatherEatingInteractable);

}  // namespace game
