// A declarative tween a UI template attaches to an element: by default it plays when the element
// is enabled. Subclasses say what moves; this base keeps the running tween, its events and the
// start sound.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"
#include "engine/tween/Tween.h"
#include "game/config/TypeSound.h"
#include "game/ui/anim/TweenEasing.h"

namespace game {

class UIAnimationBase : public engine::Behaviour {
public:
    std::string description;
    bool isShowOnEnable = true;
    float animTime = 0.3f;
    float delayAnimTime = 0;
    bool unscaleTime = false;
    TypeSound startSound = TypeSound::None;
    bool hasEvents = false;
    // Raised when PlayAnim is called, when the tween starts (after its delay), when it ends.
    engine::Slot<> startEvent;
    engine::Slot<> animStartEvent;
    engine::Slot<> animCompleteEvent;
    engine::Tween tween;

    virtual void Prepare() { KillTween(); }
    // Kills the running tween and raises startEvent; subclasses then start theirs.
    virtual void PlayAnim();
    virtual void PlayInstant() { KillTween(); }
    virtual void Kill() { KillTween(); }

    // Jumps a playing tween to its end (its completion runs).
    void Complete();
    bool IsPlaying() const;
    void OnAnimStart();
    void OnAnimComplete();

    void OnEnable() override;
    void Reflect(engine::Fields& f) override;

protected:
    // A one-shot tween of this animation: its length, delay and clock, the start and complete
    // callbacks and the easing (or curve, for Custom); kept in `tween`.
    void RunOnce(engine::Tween t, EasingType ease, const engine::AnimationCurve& curve);
    // An endless yoyo of `animTime` a way with the tween library's `ease`; `announceStart` calls
    // OnAnimStart when it starts.
    void RunLoop(engine::Tween t, engine::Ease ease, bool announceStart);

private:
    void KillTween();
};

}  // namespace game
