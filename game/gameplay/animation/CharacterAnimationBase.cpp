/*
 * Plays clips on the action layer and ends them with a fade or at once. Both Action overloads go
 * through PlayOnActionLayer, which cancels the pending timeline, advances the serial and then
 * starts the clip. A subclass that wants timed steps must therefore call Action first and
 * StartTimedAction after it, or its own timeline would be cancelled. Both ways of ending also
 * cancel the timeline before they raise onEndAction.
 */
#include "game/gameplay/animation/CharacterAnimationBase.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void CharacterAnimationBase::Awake() {
    // An authored player wins over the lookup. Both may come up empty, so the accessors below
    // return null in that case.
    if (!animationPlayer) animationPlayer = GetComponent<engine::ClipPlayer>();
}

engine::ClipPlayer* CharacterAnimationBase::Player() const {
    return animationPlayer.get();
}

engine::Animator* CharacterAnimationBase::Animator() const {
    return animationPlayer ? animationPlayer->animator() : nullptr;
}

engine::ClipPlayerLayer* CharacterAnimationBase::ActionLayer() const {
    return animationPlayer ? &animationPlayer->GetLayer(0) : nullptr;
}

float CharacterAnimationBase::PlaySpeed(const engine::ClipCue& cue) {
    // The result is always finite and above 0, so PlayLength can divide by it.
    if (std::isfinite(cue.speed) && cue.speed > 0) return cue.speed;
    const engine::AnimationClip* clip = cue.get();
    engine::Log::Warning("CharacterAnimation: clip '" + (clip ? clip->name : std::string()) +
                         "' has speed " + std::to_string(cue.speed) + "; it plays at speed 1");
    return 1;
}

float CharacterAnimationBase::PlayLength(const engine::ClipCue& cue) {
    const engine::AnimationClip* clip = cue.get();
    if (!clip) return 0;
    // An effective length of 3 seconds at speed 1.5 lasts 2 seconds.
    return clip->EffectiveLength() / PlaySpeed(cue);
}

void CharacterAnimationBase::Action(const engine::AnimationClip* clip, bool autoEnd,
                                    float fadeDuration, Callback customEndAction) {
    PlayOnActionLayer(clip, fadeDuration, 1, autoEnd, std::move(customEndAction),
                      clip ? clip->name : std::string());
}

void CharacterAnimationBase::Action(const engine::ClipCue& clipTransition, bool autoEnd,
                                    Callback customEndAction) {
    const engine::AnimationClip* clip = clipTransition.get();
    // Without a clip PlaySpeed is not asked, so an empty cue logs only the warning about the
    // missing clip.
    PlayOnActionLayer(clip, clipTransition.fadeDuration, clip ? PlaySpeed(clipTransition) : 1,
                      autoEnd, std::move(customEndAction),
                      clip ? clip->name : std::string("(no clip)"));
}

void CharacterAnimationBase::PlayOnActionLayer(const engine::AnimationClip* clip,
                                               float fadeDuration, float speed, bool autoEnd,
                                               Callback customEndAction, const std::string& what) {
    // Whatever the action before had still to do belongs to it, not to this one.
    CancelTimedAction();
    // Advances even when the clip cannot be played, so late steps of the former action still see
    // that it is over.
    ++_actionSerial;
    engine::ClipPlayerLayer* layer = ActionLayer();
    if (!clip || !layer) {
        engine::Log::Warning("CharacterAnimation '" + name() + "': cannot play " +
                             (clip ? what : std::string("an empty clip")) +
                             (layer ? "" : " (no clip player)"));
        // An action that should end by itself still ends, so no one waits for it for ever.
        if (autoEnd) {
            if (customEndAction)
                customEndAction();
            else
                EndAction();
        }
        return;
    }
    engine::ClipPlayback playback = layer->Play(*clip, fadeDuration, speed);
    if (!autoEnd) {
        // A held action must have no end callback, or the clip's end would finish it.
        playback.ClearOnEnd();
    } else if (customEndAction) {
        playback.SetOnEnd(std::move(customEndAction));
    } else {
        // The callback tests this ref first, so a clip that ends after the component is gone calls
        // nothing.
        engine::Ref<CharacterAnimationBase> self(this);
        playback.SetOnEnd([self] {
            if (self) self->EndAction();
        });
    }
}

void CharacterAnimationBase::EndAction() {
    // Cancelling comes first, so the timeline's onCancel runs before the listeners of onEndAction
    // hear of the end.
    CancelTimedAction();
    if (engine::ClipPlayerLayer* layer = ActionLayer()) layer->StartFade(0, FadeDuration);
    RaiseEnd();
}

void CharacterAnimationBase::EndActionInstant() {
    CancelTimedAction();
    if (engine::ClipPlayerLayer* layer = ActionLayer()) layer->SetWeight(0);
    RaiseEnd();
}

void CharacterAnimationBase::RaiseEnd() {
    onEndAction.Invoke();
}

void CharacterAnimationBase::StartTimedAction(std::vector<TimedStep> steps, Callback onCancel) {
    // The earlier timeline is cancelled even when the new list of steps is empty.
    CancelTimedAction();
    if (steps.empty()) return;
    engine::Sequence timeline = engine::Tweens::NewSequence();
    timeline.Target(this);
    float at = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Times count from the start and cannot go back: 0.5, 0.3 and 1 become 0.5, 0.5 and 1,
        // with waits of 0.5, 0 and 0.5. A time that is not finite takes that of the step before.
        const float time = std::isfinite(steps[i].time) ? std::max(steps[i].time, at) : at;
        timeline.Wait(time - at);
        at = time;
        const bool last = i + 1 == steps.size();
        timeline.Call([this, last, call = std::move(steps[i].call)] {
            if (last) {
                _timeline = {};
                // Dropped before the call, so a timeline that reached its last step does not
                // report a cancel.
                _onTimelineCancel = nullptr;
            }
            if (call) call();
        });
    }
    _timeline = timeline;
    _onTimelineCancel = std::move(onCancel);
}

void CharacterAnimationBase::CancelTimedAction() {
    if (!_timeline.alive()) {
        _onTimelineCancel = nullptr;
        return;
    }
    // The members are emptied before the kill and the callback, so a cancel made from inside
    // onCancel finds nothing pending and cannot run it twice.
    engine::Sequence timeline = _timeline;
    Callback onCancel = std::move(_onTimelineCancel);
    _timeline = {};
    _onTimelineCancel = nullptr;
    timeline.Kill();
    if (onCancel) onCancel();
}

void CharacterAnimationBase::OnDisable() {
    // Only the timeline goes: its onCancel runs, but the layer is not faded and onEndAction is not
    // raised.
    CancelTimedAction();
}

void CharacterAnimationBase::Reflect(engine::Fields& f) {
    f("animationPlayer", animationPlayer);
}

LUMORA_REGISTER_OPERATION(CharacterAnimationBase, EndAction);
LUMORA_REGISTER_OPERATION(CharacterAnimationBase, EndActionInstant);

}  // namespace game
