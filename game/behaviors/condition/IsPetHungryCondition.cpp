/*
 * Asks the bound pet about its hunger each time the condition is tested.
 */
#include "game/behaviors/condition/IsPetHungryCondition.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void IsPetHungryCondition::Bind(engine::NodeBinder& b) {
    b("Pet", Pet);
}

bool IsPetHungryCondition::IsTrue() {
    IGraphHousePet* pet = Pet.Get();
    // A missing pet counts as not hungry, so the condition is simply false.
    return pet && pet->IsHungry();
}

LUMORA_REGISTER_CONDITION(game::IsPetHungryCondition, "IsPetHungry", "Is [Pet] Hungry",
                          "Conditions");

}  // namespace game
