#include "game/RemoteConfigManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(RemoteConfigManager);

}  // namespace game
