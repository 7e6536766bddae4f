#include "game/gameplay/player/movement/PlayerMovement.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void PlayerMovement::LookAt(const engine::Vector3&, std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

LUMORA_REGISTER_COMPONENT(PlayerMovement);

}  // namespace game
