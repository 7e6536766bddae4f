/*
 * Calls the character's activity choice once, on start, and leaves the node Running.
 */
#include "game/behaviors/action/NPCChooseActivityAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void NPCChooseActivityAction::Bind(engine::NodeBinder& b) {
    b("NPC", NPC);
}

engine::NodeStatus NPCChooseActivityAction::OnStart() {
    if (BaseNPC* npc = NPC.Get()) npc->ChooseActivity();
    // Running is returned with or without a character, so starting never reports Success or
    // Failure.
    return engine::NodeStatus::Running;
}

LUMORA_REGISTER_NODE(game::NPCChooseActivityAction, Action, "Choose Activity",
                     "[NPC] choose activity", "Action");

}  // namespace game
