/*
 * Registers a component without behaviour of its own, a marker found by type.
 */
#include "game/gameplay/interact/human/baby/BabyMischiefPoint.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(BabyMischiefPoint);

}  // namespace game
