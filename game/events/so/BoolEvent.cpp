/*
 * Registers the bool channel as an asset, with RaiseEvent as an operation.
 */
#include "game/events/so/BoolEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(BoolEvent);
LUMORA_REGISTER_OPERATION(BoolEvent, RaiseEvent);

}  // namespace game
