/*
 * Registers the float listener as a component with the type registry.
 */
#include "game/events/listeners/FloatEventListener.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(FloatEventListener);

}  // namespace game
