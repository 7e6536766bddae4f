/*
 * Polls the bound bowl on each update and keeps running until the bowl reports that it is filled.
 */
#include "game/behaviors/action/pet/WaitForPetBowlFilledAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void WaitForPetBowlFilledAction::Bind(engine::NodeBinder& b) {
    b("PetBowl", PetBowl);
}

engine::NodeStatus WaitForPetBowlFilledAction::OnUpdate() {
    IGraphPetBowl* bowl = PetBowl.Get();
    // The bowl is fetched anew each time, so losing it during the wait gives Failure instead of an
    // endless Running.
    if (!bowl) return engine::NodeStatus::Failure;
    return bowl->IsFilled() ? engine::NodeStatus::Success : engine::NodeStatus::Running;
}

LUMORA_REGISTER_NODE(game::WaitForPetBowlFilledAction, Action, "Wait For Pet Bowl Filled",
                     "Wait for [PetBowl] get filled", "Action/Pet");

}  // namespace game
