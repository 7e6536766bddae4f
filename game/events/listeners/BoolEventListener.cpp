/*
 * Registers the bool listener as a component with the type registry.
 */
#include "game/events/listeners/BoolEventListener.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(BoolEventListener);

}  // namespace game
