/*
 * Moves a transform back and forth through the base's RunLoop; disabling goes through Kill, so the
 * element also returns to initLocalPos then.
 */
#include "game/ui/anim/UIAnimationMoveToLoop.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void UIAnimationMoveToLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    engine::Transform* t = Target();
    // A yoyo turns back at the point where it began, so a replay from midway would shorten the
    // path without this reset.
    t->SetLocalPosition(initLocalPos);
    RunLoop(engine::TransformTweens::LocalMove(t, targetLocalPos, animTime), easeType, false);
}

void UIAnimationMoveToLoop::Kill() {
    UIAnimationBase::Kill();
    Target()->SetLocalPosition(initLocalPos);
}

void UIAnimationMoveToLoop::Reflect(engine::Fields& f) {
    UIAnimationBase::Reflect(f);
    f("tweenTarget", tweenTarget)("targetLocalPos", targetLocalPos)("initLocalPos", initLocalPos);
    f("easeType", easeType);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationMoveToLoop);

}  // namespace game
