/*
 * Scales an element in, either with one stored tween or with separate x and y tweens that each
 * have their own easing. The base PlayAnim runs first, then the start scale is set, then the
 * tweens are built.
 */
#include "game/ui/anim/UIAnimationFromScale.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

engine::Transform* UIAnimationFromScale::Target() {
    return tweenTarget ? tweenTarget.get() : transform();
}

void UIAnimationFromScale::PlayAnim() {
    UIAnimationBase::PlayAnim();
    engine::Transform* t = Target();
    // The start scale shows through any delay. Z starts at 1: the single tween takes it to
    // endScale, while the two-axis form leaves it at 1.
    t->SetLocalScale({initScale, initScale, 1});
    if (!separateAxisAnim) {
        RunOnce(engine::TransformTweens::Scale(t, engine::Vector3(endScale, endScale, endScale),
                                               animTime),
                easeType, animCurve);
        return;
    }
    // The two axes are not the stored tween: Complete and the base Kill leave them be.
    engine::Tween x = ScaleAxis(t, 0, endScale, animTime);
    // Only x carries the completion callback, so OnAnimComplete runs once for the pair; y has the
    // same delay and length.
    x.Delay(delayAnimTime).OnCompleted([this] { OnAnimComplete(); }).LinkTo(this);
    ApplyEasing(x, animXEaseType, animXAxisCurve, unscaleTime);
    engine::Tween y = ScaleAxis(t, 1, endScale, animTime);
    y.Delay(delayAnimTime).LinkTo(this);
    ApplyEasing(y, animYEaseType, animYAxisCurve, unscaleTime);
}

void UIAnimationFromScale::Kill() {
    UIAnimationBase::Kill();
    // Resets to 1 whatever endScale is: with endScale 1.2, a kill leaves the element at 1.
    Target()->SetLocalScale({1, 1, 1});
}

void UIAnimationFromScale::SetToInitScale() {
    // Writes zero on all three axes and does not read initScale.
    Target()->SetLocalScale({0, 0, 0});
}

void UIAnimationFromScale::Reflect(engine::Fields& f) {
    UIAnimationBase::Reflect(f);
    f("tweenTarget", tweenTarget)("initScale", initScale)("endScale", endScale);
    f("separateAxisAnim", separateAxisAnim)("easeType", easeType)("animCurve", animCurve);
    f("animXEaseType", animXEaseType)("animYEaseType", animYEaseType);
    f("animXAxisCurve", animXAxisCurve)("animYAxisCurve", animYAxisCurve);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationFromScale);

}  // namespace game
