/*
 * Halts the pet, starts its toilet action and stays Running until the pet reports that it is done.
 */
#include "game/behaviors/action/pet/PetAnswerNatureCallAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void PetAnswerNatureCallAction::Bind(engine::NodeBinder& b) {
    b("Pet", Pet);
}

engine::NodeStatus PetAnswerNatureCallAction::OnStart() {
    IGraphHousePet* pet = Pet.Get();
    if (!pet || !pet->NeedToilet()) return engine::NodeStatus::Failure;
    // Sending the agent to its own position replaces the current walk. A pet without an agent
    // skips this and still answers.
    if (LMNavMeshAgent* agent = pet->PetAgent()) agent->GoTo(agent->transform()->position());
    pet->AnswerNatureCall();
    return engine::NodeStatus::Running;
}

engine::NodeStatus PetAnswerNatureCallAction::OnUpdate() {
    IGraphHousePet* pet = Pet.Get();
    // A pet that disappears midway also ends the node with Success.
    return pet && pet->IsAnsweringNatureCall() ? engine::NodeStatus::Running
                                               : engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::PetAnswerNatureCallAction, Action, "PetAnswerNatureCall",
                     "[Pet] Answer Nature's Call", "Action");

}  // namespace game
