/*
 * Pulses a transform's scale through the base's RunLoop, starting from 1.
 */
#include "game/ui/anim/UIAnimationScaleLoop.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void UIAnimationScaleLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    engine::Transform* t = Target();
    // Sets the low end of the pulse. With maxScale 1.1 and animTime 0.3, it grows to 1.1 in 0.3
    // seconds and shrinks to 1 in the next 0.3.
    t->SetLocalScale({1, 1, 1});
    RunLoop(engine::TransformTweens::Scale(t, maxScale, animTime), easeType, false);
}

void UIAnimationScaleLoop::Kill() {
    UIAnimationBase::Kill();
    Target()->SetLocalScale({1, 1, 1});
}

void UIAnimationScaleLoop::Reflect(engine::Fields& f) {
    UIAnimationBase::Reflect(f);
    f("tweenTarget", tweenTarget)("maxScale", maxScale)("easeType", easeType);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationScaleLoop);

}  // namespace game
