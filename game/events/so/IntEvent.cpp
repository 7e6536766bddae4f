#include "game/events/so/IntEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(IntEvent);

}  // namespace game
