/*
 * Starts one random action on the bound pet animation and succeeds at once, so the clip may
 * outlast the node.
 */
#include "game/behaviors/action/PetPlayRandomAnimAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void PetPlayRandomAnimAction::Bind(engine::NodeBinder& b) {
    b("PetAnimation", PetAnimation);
}

engine::NodeStatus PetPlayRandomAnimAction::OnStart() {
    // The member PetAnimation hides the class of that name here, so the type needs its game::
    // qualifier.
    if (game::PetAnimation* anim = PetAnimation.Get()) anim->PlayRandomAction();
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::PetPlayRandomAnimAction, Action, "Pet Play Random Anim",
                     "[PetAnimation] Play Random Animation", "Action");

}  // namespace game
