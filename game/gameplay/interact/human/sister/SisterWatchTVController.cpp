/*
 * Supplies the seat, clip and length for the timed base class, which does the starting, timing and
 * ending.
 */
#include "game/gameplay/interact/human/sister/SisterWatchTVController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

void SisterWatchTVController::Reflect(engine::Fields& f) {
    SisterTimedController::Reflect(f);
    f("watchTime", watchTime);
}

// Null when there is no HouseManager or its seat is not set.
NpcActionPoint* SisterWatchTVController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterWatchTVSeat.get() : nullptr;
}

void SisterWatchTVController::PlayClip() {
    // Without a sister or animation the clip is skipped, but the timer still runs.
    if (Sister* s = sister(); s && s->Animation) s->Animation->SitIdle();
}

LUMORA_REGISTER_COMPONENT(SisterWatchTVController);
LUMORA_REGISTER_OPERATION(SisterWatchTVController, OnStartAction);

}  // namespace game
