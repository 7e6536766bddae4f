/*
 * Sends the bound pet to eat once at the start, then polls its hunger on each update.
 */
#include "game/behaviors/action/pet/PetEatingAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void PetEatingAction::Bind(engine::NodeBinder& b) {
    b("Pet", Pet);
}

engine::NodeStatus PetEatingAction::OnStart() {
    IGraphHousePet* pet = Pet.Get();
    if (!pet) return engine::NodeStatus::Failure;
    pet->GoToEat();
    return engine::NodeStatus::Running;
}

engine::NodeStatus PetEatingAction::OnUpdate() {
    IGraphHousePet* pet = Pet.Get();
    // A pet lost mid-run ends the node with Success, while a missing pet at the start is a
    // Failure.
    return pet && pet->IsHungry() ? engine::NodeStatus::Running : engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::PetEatingAction, Action, "Eating", "[Pet] Eating", "Action/Pet");

}  // namespace game
