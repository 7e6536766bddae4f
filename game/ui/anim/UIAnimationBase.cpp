/*
 * Drives one stored tween for a UI element. A subclass's PlayAnim calls the base version first,
 * which kills the old tween and raises startEvent, then hands a new tween to RunOnce or RunLoop to
 * be configured and stored. Complete, IsPlaying and the kill methods act on that stored handle
 * alone, so a tween kept elsewhere is out of their reach.
 */
#include "game/ui/anim/UIAnimationBase.h"

#include "engine/core/Fields.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/Utils.h"

namespace game {

void UIAnimationBase::KillTween() {
    Utils::KillTween(tween);
}

void UIAnimationBase::PlayAnim() {
    KillTween();
    startEvent.Invoke();
}

void UIAnimationBase::Complete() {
    if (tween.isPlaying()) tween.Complete();
}

bool UIAnimationBase::IsPlaying() const {
    return tween.alive() && tween.isPlaying();
}

void UIAnimationBase::OnAnimStart() {
    animStartEvent.Invoke();
    if (startSound != TypeSound::None) AudioAssistant::Shot(startSound);
}

void UIAnimationBase::OnAnimComplete() {
    animCompleteEvent.Invoke();
}

void UIAnimationBase::OnEnable() {
    // PlayAnim is virtual, so this starts the subclass's own animation.
    if (isShowOnEnable) PlayAnim();
}

void UIAnimationBase::RunOnce(engine::Tween t, EasingType ease,
                              const engine::AnimationCurve& curve) {
    t.Delay(delayAnimTime)
        .OnStarted([this] { OnAnimStart(); })
        .OnCompleted([this] { OnAnimComplete(); })
        .LinkTo(this);
    ApplyEasing(t, ease, curve, unscaleTime);
    tween = t;
}

void UIAnimationBase::RunLoop(engine::Tween t, engine::Ease ease, bool announceStart) {
    t.Delay(delayAnimTime)
        .Loops(-1, engine::LoopType::Yoyo)
        .Easing(ease)
        .Unscaled(unscaleTime)
        .OnCompleted([this] { OnAnimComplete(); })
        .LinkTo(this);
    // The fade loop asks for this; the move and scale loops pass false, so their animStartEvent
    // and startSound stay silent.
    if (announceStart) t.OnStarted([this] { OnAnimStart(); });
    tween = t;
}

void UIAnimationBase::Reflect(engine::Fields& f) {
    f("description", description)("isShowOnEnable", isShowOnEnable)("animTime", animTime);
    f("delayAnimTime", delayAnimTime)("unscaleTime", unscaleTime)("startSound", startSound);
    f("hasEvents", hasEvents)("startEvent", startEvent)("animStartEvent", animStartEvent);
    f("animCompleteEvent", animCompleteEvent);
}

}  // namespace game
