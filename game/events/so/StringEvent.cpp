/*
 * Registers the string channel as an asset, with RaiseEvent as an operation.
 */
#include "game/events/so/StringEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(StringEvent);
LUMORA_REGISTER_OPERATION(StringEvent, RaiseEvent);

}  // namespace game
