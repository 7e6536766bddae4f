#include "game/gameplay/animation/PlayerAnimation.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void PlayerAnimation::PickItem(game::CarryType) {}
void PlayerAnimation::ReleaseItem() {}
void PlayerAnimation::TryEnableCarryIK(game::CarryType) {}
void PlayerAnimation::DisableAllCarryIK() {}
void PlayerAnimation::Harvest(HarvestProductCarryType) {}
void PlayerAnimation::WashHand(Callback onComplete) {
    if (onComplete) onComplete();
}
void PlayerAnimation::Punch(Callback onHit, Callback onEnd, Callback) {
    if (onHit) onHit();
    if (onEnd) onEnd();
}

LUMORA_REGISTER_COMPONENT(PlayerAnimation);

}  // namespace game
