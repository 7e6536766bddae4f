/*
 * Registers the sister's breakfast interactable; its behaviour comes from the shared template.
 */
#include "game/gameplay/interact/human/sister/SisterEatingInteractable.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(SisterEatingInteractable);

}  // namespace game
