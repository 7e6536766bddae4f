/*
 * Registers the int channel as an asset, with RaiseEvent as an operation.
 */
#include "game/events/so/IntEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(IntEvent);
LUMORA_REGISTER_OPERATION(IntEvent, RaiseEvent);

}  // namespace game
