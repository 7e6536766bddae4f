/*
 * Ends in a single update: Success when the pet variable yields a pet, Failure when it yields
 * null. Neither the pet nor the bed is called here.
 */
#include "game/behaviors/action/pet/PetLieDownOnBedAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void PetLieDownOnBedAction::Bind(engine::NodeBinder& b) {
    b("Pet", Pet)("PetBed", PetBed);
}

engine::NodeStatus PetLieDownOnBedAction::OnUpdate() {
    return Pet.Get() ? engine::NodeStatus::Success : engine::NodeStatus::Failure;
}

LUMORA_REGISTER_NODE(game::PetLieDownOnBedAction, Action, "Pet Lie Down On Bed",
                     "[Pet] lie down on [PetBed]", "Action");

}  // namespace game
