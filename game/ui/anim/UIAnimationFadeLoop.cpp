/*
 * Runs an endless alpha yoyo through the base's RunLoop, with separate ways to stop it in place or
 * reset it.
 */
#include "game/ui/anim/UIAnimationFadeLoop.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace game {

void UIAnimationFadeLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!canvasGroup) return;
    // startAlpha is not applied here; Kill is the method that writes it.
    RunLoop(engine::UITweens::Fade(canvasGroup.get(), endAlpha, animTime), easeType, true);
}

void UIAnimationFadeLoop::Kill() {
    UIAnimationBase::Kill();
    if (canvasGroup) canvasGroup->SetAlpha(startAlpha);
}

void UIAnimationFadeLoop::OnDisable() {
    // Kills the tween directly, not through Kill, so the alpha stays where the fade had got to.
    tween.Kill();
}

void UIAnimationFadeLoop::Reflect(engine::Fields& f) {
    UIAnimationBase::Reflect(f);
    f("canvasGroup", canvasGroup)("startAlpha", startAlpha)("endAlpha", endAlpha);
    f("easeType", easeType);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationFadeLoop);

}  // namespace game
