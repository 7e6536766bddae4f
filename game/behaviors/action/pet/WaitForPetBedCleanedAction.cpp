/*
 * Polls the bound bed on each update and keeps running until the bed reports that it is clean.
 */
#include "game/behaviors/action/pet/WaitForPetBedCleanedAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void WaitForPetBedCleanedAction::Bind(engine::NodeBinder& b) {
    b("PetBed", PetBed);
}

engine::NodeStatus WaitForPetBedCleanedAction::OnUpdate() {
    IGraphPetBed* bed = PetBed.Get();
    // The bed is fetched anew each time, so losing it during the wait gives Failure instead of an
    // endless Running.
    if (!bed) return engine::NodeStatus::Failure;
    return bed->IsClean() ? engine::NodeStatus::Success : engine::NodeStatus::Running;
}

LUMORA_REGISTER_NODE(game::WaitForPetBedCleanedAction, Action, "Wait For Pet Bed Cleaned",
                     "Wait for [PetBed] get cleaned", "Action/Pet");

}  // namespace game
