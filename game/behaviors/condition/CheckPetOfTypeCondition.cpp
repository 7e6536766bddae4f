/*
 * Compares the kind the bound pet reports with the kind bound as Type.
 */
#include "game/behaviors/condition/CheckPetOfTypeCondition.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void CheckPetOfTypeCondition::Bind(engine::NodeBinder& b) {
    b("Pet", Pet)("Type", Type);
}

bool CheckPetOfTypeCondition::IsTrue() {
    IGraphPet* pet = Pet.Get();
    // The null test comes first, so a missing pet matches no kind, not even PetType::None.
    return pet && pet->Type() == Type.Get();
}

LUMORA_REGISTER_CONDITION(game::CheckPetOfTypeCondition, "Check Pet Of Type",
                          "Check [Pet] of [Type]", "Conditions/Pet");

}  // namespace game
