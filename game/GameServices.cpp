#include "game/GameServices.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void GameServices::Init() {
    // No cloud platform, messaging or analytics package is wired yet.
}

LUMORA_REGISTER_COMPONENT(GameServices);

}  // namespace game
