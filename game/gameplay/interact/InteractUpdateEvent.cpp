/*
 * Registers the asset type that carries interaction record updates.
 */
#include "game/gameplay/interact/InteractUpdateEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(InteractUpdateEvent);

}  // namespace game
