/*
 * Both operations only raise an event on the hub that Evm() yields, so the reach itself changes in
 * whatever listens there. Without a hub the call does nothing, and the multiplier is passed on as
 * given.
 */
#include "game/gameplay/misc/InteractRangeHelper.h"

#include "engine/core/TypeRegistry.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void InteractRangeHelper::IncreaseInteractRange(float multiplier) {
    if (EventGlobalManager* hub = Evm()) hub->OnSetInteractRangeMultiplier.Invoke(multiplier);
}

void InteractRangeHelper::ResetInteractRange() {
    if (EventGlobalManager* hub = Evm()) hub->OnResetInteractRangeMultiplier.Invoke();
}

LUMORA_REGISTER_COMPONENT(game::InteractRangeHelper);
LUMORA_REGISTER_OPERATION(game::InteractRangeHelper, IncreaseInteractRange);
LUMORA_REGISTER_OPERATION(game::InteractRangeHelper, ResetInteractRange);

}  // namespace game
