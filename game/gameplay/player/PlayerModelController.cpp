#include "game/gameplay/player/PlayerModelController.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(PlayerModelController);

}  // namespace game
