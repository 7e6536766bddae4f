/*
 * Supplies the sister's place at the table from the house and registers the quest operations of
 * her breakfast, whose flow comes from the shared eating base.
 */
#include "game/gameplay/interact/human/sister/SisterEatingController.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

NpcActionPoint* SisterEatingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterEatingPoint.get() : nullptr;
}

LUMORA_REGISTER_COMPONENT(SisterEatingController);
LUMORA_REGISTER_OPERATION(SisterEatingController, SetBubbleEgg);
LUMORA_REGISTER_OPERATION(SisterEatingController, SetBubbleSpaghetti);
// The signature is spelled out because StartEating is also brought in from the base by name.
LUMORA_REGISTER_OPERATION_OF(SisterEatingController, StartEating, void());
LUMORA_REGISTER_OPERATION(SisterEatingController, OnStartAction);

}  // namespace game
