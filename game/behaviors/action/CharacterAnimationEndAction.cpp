/*
 * Tells the bound character animation to end its action and succeeds within the start step,
 * without waiting for a fade.
 */
#include "game/behaviors/action/CharacterAnimationEndAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void CharacterAnimationEndAction::Bind(engine::NodeBinder& b) {
    b("CharacterAnimation", CharacterAnimation);
}

engine::NodeStatus CharacterAnimationEndAction::OnStart() {
    // An unset animation is skipped and still counts as Success.
    if (CharacterAnimationBase* anim = CharacterAnimation.Get()) anim->EndAction();
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::CharacterAnimationEndAction, Action, "CharacterAnimationEndAction",
                     "[CharacterAnimation] End Action", "Action");

}  // namespace game
