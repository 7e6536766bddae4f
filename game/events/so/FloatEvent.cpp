#include "game/events/so/FloatEvent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_ASSET(FloatEvent);

}  // namespace game
