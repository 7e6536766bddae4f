/*
 * Forwards play, complete and kill to a list of animations, skipping empty references, and turns
 * taps into either finishing them or moving on. The controller asks the group whether anything
 * plays and keeps a tap count that Init sets back to zero.
 */
#include "game/ui/anim/UIAnimationGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace game {

void UIAnimationGroup::PlayAnims() {
    for (auto& a : anims)
        if (a) a->PlayAnim();
}

void UIAnimationGroup::CompleteAll() {
    for (auto& a : anims)
        if (a) a->Complete();
}

void UIAnimationGroup::KillAll() {
    for (auto& a : anims)
        if (a) a->Kill();
}

bool UIAnimationGroup::CheckPlaying() const {
    // An empty list gives false, so a first tap then goes straight to onCompleted.
    return std::any_of(anims.begin(), anims.end(),
                       [](const engine::Ref<UIAnimationBase>& a) { return a && a->IsPlaying(); });
}

void UIAnimationGroup::Reflect(engine::Fields& f) {
    f("anims", anims);
}

void UIInfoAnimationController::CheckCompleted() {
    ++_clickCount;
    // The count rises on every tap, even when nothing plays. If the group is replayed without
    // Init, the next tap has count 2 or more and raises onCompleted while the animations still
    // run.
    if (_clickCount == 1 && animGroup && animGroup->CheckPlaying()) {
        animGroup->CompleteAll();
        return;
    }
    onCompleted.Invoke();
}

void UIInfoAnimationController::Reflect(engine::Fields& f) {
    f("animGroup", animGroup)("onCompleted", onCompleted);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationGroup);
LUMORA_REGISTER_COMPONENT(game::UIInfoAnimationController);
LUMORA_REGISTER_OPERATION(game::UIAnimationGroup, PlayAnims);
LUMORA_REGISTER_OPERATION(game::UIAnimationGroup, CompleteAll);
LUMORA_REGISTER_OPERATION(game::UIAnimationGroup, KillAll);
LUMORA_REGISTER_OPERATION(game::UIInfoAnimationController, Init);
LUMORA_REGISTER_OPERATION(game::UIInfoAnimationController, CheckCompleted);

}  // namespace game
