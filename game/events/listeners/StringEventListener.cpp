/*
 * Registers the string listener as a component with the type registry.
 */
#include "game/events/listeners/StringEventListener.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(StringEventListener);

}  // namespace game
