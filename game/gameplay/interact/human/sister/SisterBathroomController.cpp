/*
 * Supplies the bathroom stand point and exposes the standing time as a field; walking there and
 * timing the stay belong to the timed base, which reads the time through Duration.
 */
#include "game/gameplay/interact/human/sister/SisterBathroomController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

void SisterBathroomController::Reflect(engine::Fields& f) {
    SisterTimedController::Reflect(f);
    f("standingTime", standingTime);
}

NpcActionPoint* SisterBathroomController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterBathroomStandPoint.get() : nullptr;
}

LUMORA_REGISTER_COMPONENT(SisterBathroomController);
LUMORA_REGISTER_OPERATION(SisterBathroomController, OnStartAction);

}  // namespace game
