/*
 * Fades a canvas group once, using the base for events, delay and easing.
 */
#include "game/ui/anim/UIAnimationFadeAlpha.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace game {

void UIAnimationFadeAlpha::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!canvasGroup) return;
    // The base killed only its stored tween; another tween on this group would compete for the
    // alpha.
    engine::Tweens::KillTweensOf(canvasGroup.get());
    // Written before the delay begins, so the group waits at startAlpha.
    canvasGroup->SetAlpha(startAlpha);
    RunOnce(engine::UITweens::Fade(canvasGroup.get(), endAlpha, animTime), animEaseType, animCurve);
}

void UIAnimationFadeAlpha::Reflect(engine::Fields& f) {
    UIAnimationBase::Reflect(f);
    f("canvasGroup", canvasGroup)("startAlpha", startAlpha)("endAlpha", endAlpha);
    f("animEaseType", animEaseType)("animCurve", animCurve);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationFadeAlpha);

}  // namespace game
