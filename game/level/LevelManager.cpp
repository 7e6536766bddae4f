#include "game/level/LevelManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void LevelManager::Init() {
    // No levels or quest runner yet.
}

LUMORA_REGISTER_COMPONENT(LevelManager);

}  // namespace game
