/*
 * Registers the float channel as an asset, with RaiseEvent as an operation.
 */
#include "game/events/so/FloatEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(FloatEvent);
LUMORA_REGISTER_OPERATION(FloatEvent, RaiseEvent);

}  // namespace game
