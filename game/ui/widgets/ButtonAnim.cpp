/*
 * Plays a button's scale and fade tweens for showing, hiding and pressing. Awake looks up the
 * LMButton and CanvasGroup on the same object, and the rest works with whichever it found.
 * ShowAnim and HideAnim stop the running tweens, start those of the chosen type and hand
 * onComplete to one of them, or call it at once when there is nothing to play. Pointer events
 * reach the press tweens only while the button is interactable.
 */
#include "game/ui/widgets/ButtonAnim.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

// Runs `done` once the tween ends; at once when there is no tween.
void Then(engine::Tween& t, const ButtonAnim::Action& done) {
    // An empty function is not attached, since calling one would throw.
    if (done) t.OnCompleted(done);
}

}  // namespace

void ButtonAnim::Awake() {
    _button = GetComponent<LMButton>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (_button) {
        // The tweens are its feedback; a colour tint on top would fight them.
        _button->SetTransition(engine::Selectable::Transition::None);
        // Links the button back to this component, so LMButton::Show and Hide use these tweens
        // without a call to Setup.
        _button->buttonAnim = this;
    }
}

// Without an LMButton there is nothing to disable, so presses count.
bool ButtonAnim::Interactable() const {
    return !_button || _button->IsInteractable();
}

// Fades target the canvas group and scales the transform, so both must be stopped; a leftover hide
// would otherwise work against a new show.
void ButtonAnim::KillTweens() {
    if (_canvasGroup) engine::Tweens::KillTweensOf(_canvasGroup.get());
    engine::Tweens::KillTweensOf(transform());
}

void ButtonAnim::ShowAnim(const Action& onComplete) {
    KillTweens();
    engine::Transform* t = transform();
    // Restores full alpha and scale before the type is looked at, undoing what an earlier hide
    // left. None therefore ends fully visible, and FadeIn runs at normal size.
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    t->SetLocalScale({1, 1, 1});
    switch (showAnimType) {
        case ShowAnimType::None:
            if (onComplete) onComplete();
            return;
        case ShowAnimType::FromScale: {
            if (_canvasGroup) {
                _canvasGroup->SetAlpha(0);
                // The fade takes three quarters of the time, so the button is opaque before it
                // stops growing: 0.35 gives about 0.26.
                engine::UITweens::Fade(_canvasGroup.get(), 1, 0.75f * showAnimTime)
                    .Unscaled(unscaleTime);
            }
            t->SetLocalScale({initScale, initScale, initScale});
            if (separateAxisShowAnim) {
                engine::Tween x = ScaleAxis(t, 0, 1, showAnimTime);
                ApplyEasing(x, showAnimXAxisEasingType, showAnimXAxisCurve, unscaleTime);
                // Both axes run for the same time, so only the X tween carries the callback;
                // attaching it to Y too would run it twice.
                Then(x, onComplete);
                engine::Tween y = ScaleAxis(t, 1, 1, showAnimTime);
                ApplyEasing(y, showAnimYAxisEasingType, showAnimYAxisCurve, unscaleTime);
            } else {
                engine::Tween s = engine::TransformTweens::Scale(t, 1.0f, showAnimTime);
                ApplyEasing(s, showAnimEasingType, showAnimCurve, unscaleTime);
                Then(s, onComplete);
            }
            return;
        }
        case ShowAnimType::FadeIn: {
            // Nothing can fade without a canvas group, so the show counts as finished and the
            // caller is not left waiting.
            if (!_canvasGroup) {
                if (onComplete) onComplete();
                return;
            }
            _canvasGroup->SetAlpha(0);
            engine::Tween f = engine::UITweens::Fade(_canvasGroup.get(), 1, showAnimTime);
            ApplyEasing(f, showAnimEasingType, showAnimCurve, unscaleTime);
            Then(f, onComplete);
            return;
        }
    }
}

// Leaves the object active; deactivating it is up to onComplete, as LMButton::Hide does. The scale
// is not reset first, so a shrink starts from wherever a press or an interrupted show left it.
void ButtonAnim::HideAnim(const Action& onComplete) {
    KillTweens();
    engine::Transform* t = transform();
    switch (hideAnimType) {
        case HideAnimType::None:
            // Completing at once matters here: LMButton::Hide deactivates its object only from
            // this callback.
            if (onComplete) onComplete();
            return;
        case HideAnimType::ToScale: {
            if (_canvasGroup) {
                // Starts from full alpha even if a show was stopped halfway through its fade.
                _canvasGroup->SetAlpha(1);
                engine::UITweens::Fade(_canvasGroup.get(), 0, 0.75f * hideAnimTime)
                    .Unscaled(unscaleTime);
            }
            if (separateAxisHideAnim) {
                engine::Tween x = ScaleAxis(t, 0, targetScale, hideAnimTime);
                ApplyEasing(x, hideAnimXAxisEasingType, hideAnimXAxisCurve, unscaleTime);
                // As in ShowAnim, one axis alone reports the end.
                Then(x, onComplete);
                engine::Tween y = ScaleAxis(t, 1, targetScale, hideAnimTime);
                ApplyEasing(y, hideAnimYAxisEasingType, hideAnimYAxisCurve, unscaleTime);
            } else {
                engine::Tween s = engine::TransformTweens::Scale(t, targetScale, hideAnimTime);
                ApplyEasing(s, hideAnimEasingType, hideAnimCurve, unscaleTime);
                Then(s, onComplete);
            }
            return;
        }
        case HideAnimType::FadeOut: {
            // The callback still has to run when there is nothing to fade, or the button would
            // stay active.
            if (!_canvasGroup) {
                if (onComplete) onComplete();
                return;
            }
            _canvasGroup->SetAlpha(1);
            engine::Tween f = engine::UITweens::Fade(_canvasGroup.get(), 0, hideAnimTime);
            ApplyEasing(f, hideAnimEasingType, hideAnimCurve, unscaleTime);
            Then(f, onComplete);
            return;
        }
    }
}

void ButtonAnim::PointerDownAnim() {
    if (pressAnimType == PressAnimType::None) return;
    // Only the transform's tweens are stopped, so a fade in progress carries on during the press.
    engine::Tweens::KillTweensOf(transform());
    engine::Tween s = engine::TransformTweens::Scale(
        transform(), engine::Vector3(pressedTargetScale.x, pressedTargetScale.y, 1), pressAnimTime);
    ApplyEasing(s, pressAnimEasingType, pressAnimCurve, unscaleTime);
}

void ButtonAnim::PointerUpAnim() {
    if (pressAnimType == PressAnimType::None) return;
    engine::Tweens::KillTweensOf(transform());
    // Grows back from the current scale, so a tap released before the squeeze has finished returns
    // without a jump.
    engine::Tween s = engine::TransformTweens::Scale(transform(), 1.0f, releaseAnimTime);
    ApplyEasing(s, releaseAnimEasingType, releaseAnimCurve, unscaleTime);
}

void ButtonAnim::OnPointerDown(engine::PointerEventData&) {
    if (Interactable()) PointerDownAnim();
}

void ButtonAnim::OnPointerUp(engine::PointerEventData&) {
    if (!Interactable()) return;
    PointerUpAnim();
    // Played whatever pressAnimType is: with None, PointerUpAnim returns early but the sound still
    // follows.
    AudioAssistant::Shot(btnSound);
}

void ButtonAnim::Reflect(engine::Fields& f) {
    f("btnSound", btnSound)("unscaleTime", unscaleTime)("showAnimType", showAnimType);
    f("showAnimTime", showAnimTime)("initScale", initScale)("separateAxisShowAnim",
                                                            separateAxisShowAnim);
    f("showAnimEasingType", showAnimEasingType)("showAnimCurve", showAnimCurve);
    f("showAnimXAxisEasingType", showAnimXAxisEasingType)("showAnimXAxisCurve", showAnimXAxisCurve);
    f("showAnimYAxisEasingType", showAnimYAxisEasingType)("showAnimYAxisCurve", showAnimYAxisCurve);
    f("pressAnimType", pressAnimType)("pressAnimTime", pressAnimTime)("releaseAnimTime",
                                                                      releaseAnimTime);
    f("pressedTargetScale", pressedTargetScale)("pressAnimEasingType", pressAnimEasingType);
    f("pressAnimCurve", pressAnimCurve)("releaseAnimEasingType", releaseAnimEasingType);
    f("releaseAnimCurve", releaseAnimCurve)("hideAnimType", hideAnimType);
    f("hideAnimTime", hideAnimTime)("targetScale", targetScale)("separateAxisHideAnim",
                                                                separateAxisHideAnim);
    f("hideAnimEasingType", hideAnimEasingType)("hideAnimCurve", hideAnimCurve);
    f("hideAnimXAxisEasingType", hideAnimXAxisEasingType)("hideAnimXAxisCurve", hideAnimXAxisCurve);
    f("hideAnimYAxisEasingType", hideAnimYAxisEasingType)("hideAnimYAxisCurve", hideAnimYAxisCurve);
}

LUMORA_REGISTER_COMPONENT(game::ButtonAnim);

}  // namespace game
