/*
 * Writes None into the bound quest variable and succeeds in the same update.
 */
#include "game/behaviors/action/pet/ResetPetActiveQuestAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void ResetPetActiveQuestAction::Bind(engine::NodeBinder& b) {
    b("Quest", Quest);
}

engine::NodeStatus ResetPetActiveQuestAction::OnUpdate() {
    // StartPetQuestEvent also falls back to None, so after this a check for a real quest kind is
    // false.
    Quest.Set(PetQuestType::None);
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::ResetPetActiveQuestAction, Action, "Reset Pet Active Quest",
                     "Reset Pet Quest [Quest]", "Action/Pet");

}  // namespace game
