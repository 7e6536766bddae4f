/*
 * Supplies the bed point and the lying clip for the sister, leaving the flow to the timed base.
 */
#include "game/gameplay/interact/human/sister/SisterLyingController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

NpcActionPoint* SisterLyingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterSleepPoint.get() : nullptr;
}

// Does nothing when she or her animation is missing, so the action can go on without a clip.
void SisterLyingController::PlayClip() {
    if (Sister* s = sister(); s && s->Animation) s->Animation->Lying();
}

LUMORA_REGISTER_COMPONENT(SisterLyingController);
LUMORA_REGISTER_OPERATION(SisterLyingController, OnStartAction);

}  // namespace game
