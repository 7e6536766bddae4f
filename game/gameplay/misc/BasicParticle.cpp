#include "game/gameplay/misc/BasicParticle.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void BasicParticle::OnDisable() {
    if (!_onStop) return;
    // Forgotten before it runs, so a disable from inside the callback cannot run it again.
    auto onStop = std::move(_onStop);
    _onStop = nullptr;
    onStop(this);
}

LUMORA_REGISTER_COMPONENT(game::BasicParticle);

}  // namespace game
