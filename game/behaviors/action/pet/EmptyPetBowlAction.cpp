/*
 * Clears the bound bowl through its IFillable side and finishes on start.
 */
#include "game/behaviors/action/pet/EmptyPetBowlAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

void EmptyPetBowlAction::Bind(engine::NodeBinder& b) {
    b("PetBowl", PetBowl);
}

engine::NodeStatus EmptyPetBowlAction::OnStart() {
    // A cast across to another interface, which yields null both for an unset bowl and for one
    // that is not fillable, so one check covers both.
    auto* bowl = dynamic_cast<IFillable*>(PetBowl.Get());
    if (!bowl) return engine::NodeStatus::Failure;
    bowl->GetCleared(nullptr);
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::EmptyPetBowlAction, Action, "Empty Pet Bowl", "Empty [PetBowl]",
                     "Action/Pet");

}  // namespace game
