/*
 * Links a bag of pet food to its grab quest step. Picking the bag up completes the step and
 * letting go resets it, each after the base class has done its own part.
 */
#include "game/gameplay/interact/interact_items/pet/PetSupplyContainer.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/pet/PetSupply.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

// A bag left at None matches nothing, not even a bowl that is also left at None.
bool PetSupplyContainer::CheckMatchPetType(PetType petType) const {
    return petType != PetType::None && petType == targetPetType;
}

void PetSupplyContainer::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (grabStep) grabStep->Done();
}

void PetSupplyContainer::Unpick() {
    BasePickableItem::Unpick();
    if (grabStep) grabStep->ResetStep();
}

void PetSupplyContainer::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("grabStep", grabStep)("supplyPrefab", supplyPrefab)("targetPetType", targetPetType);
}

LUMORA_REGISTER_COMPONENT(game::PetSupplyContainer);

}  // namespace game
