/*
 * Registers the component type that listens for interaction record updates.
 */
#include "game/gameplay/interact/InteractEventListener.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(InteractEventListener);

}  // namespace game
