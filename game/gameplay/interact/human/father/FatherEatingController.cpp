/*
 * Supplies the father's place at the table from the house and registers the quest operations of
 * his breakfast, whose flow comes from the shared eating base.
 */
#include "game/gameplay/interact/human/father/FatherEatingController.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

NpcActionPoint* FatherEatingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherEatingPoint.get() : nullptr;
}

LUMORA_REGISTER_COMPONENT(FatherEatingController);
LUMORA_REGISTER_OPERATION(FatherEatingController, SetBubbleEgg);
LUMORA_REGISTER_OPERATION(FatherEatingController, SetBubbleSpaghetti);
// The signature is spelled out because StartEating is also brought in from the base by name.
LUMORA_REGISTER_OPERATION_OF(FatherEatingController, StartEating, void());
LUMORA_REGISTER_OPERATION(FatherEatingController, OnStartAction);

}  // namespace game
