/*
 * Registers the int listener as a component with the type registry.
 */
#include "game/events/listeners/IntEventListener.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(IntEventListener);

}  // namespace game
