/*
 * Copies the character's answer about wandering into a blackboard variable that later nodes can
 * read.
 */
#include "game/behaviors/action/SetWanderingStatusAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void SetWanderingStatusAction::Bind(engine::NodeBinder& b) {
    b("ContinueWandering", ContinueWandering)("BaseNPC", BaseNPC);
}

engine::NodeStatus SetWanderingStatusAction::OnStart() {
    // SetWanderingBehavior is called once per start. Without a character, ContinueWandering keeps
    // its previous value.
    if (game::BaseNPC* npc = BaseNPC.Get()) ContinueWandering.Set(npc->SetWanderingBehavior());
    return engine::NodeStatus::Running;
}

LUMORA_REGISTER_NODE(game::SetWanderingStatusAction, Action, "SetWanderingStatus",
                     "Set [ContinueWandering] from [BaseNPC]", "Action");

}  // namespace game
