/*
 * Asks the bound pet whether it needs the toilet, without sending it there.
 */
#include "game/behaviors/condition/IsPetNeedToiletCondition.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void IsPetNeedToiletCondition::Bind(engine::NodeBinder& b) {
    b("Pet", Pet);
}

bool IsPetNeedToiletCondition::IsTrue() {
    IGraphHousePet* pet = Pet.Get();
    // Stops at a null pet, so a missing one reads as having no need.
    return pet && pet->NeedToilet();
}

LUMORA_REGISTER_CONDITION(game::IsPetNeedToiletCondition, "IsPetNeedToilet", "Is [Pet] Need Toilet",
                          "Conditions");

}  // namespace game
