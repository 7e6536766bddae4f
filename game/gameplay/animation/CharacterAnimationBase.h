// The action layer of an animated character: one-shot or held clips played over the
// parameter-driven base of its animator, and the protocol that ends them.
//
// End rule of Action: with autoEnd and a custom end, the clip's end calls the custom end alone;
// with autoEnd alone it calls EndAction; without autoEnd the action holds until EndAction or the
// next action. A timed action (a callback or an EndAction some time after it started) keeps its
// timeline here: the next action, an EndAction from elsewhere or disabling the component cancels
// it, so an old timer never ends the action that followed.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/ClipCue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class ClipPlayer;
class ClipPlayerLayer;
struct AnimationClip;
}  // namespace engine

namespace game {

class CharacterAnimationBase : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr float FadeDuration = 0.2f;

    // The clip player; empty takes the one on this object. Its animator is the character's.
    engine::Ref<engine::ClipPlayer> animationPlayer;
    // Raised whenever an action ends through EndAction or EndActionInstant.
    engine::Event<> onEndAction;

    // Plays the clip on the action layer at speed 1, cross-fading over `fadeDuration`.
    void Action(const engine::AnimationClip* clip, bool autoEnd, float fadeDuration = FadeDuration,
                Callback customEndAction = {});
    // Plays the cue with its own fade and speed.
    void Action(const engine::ClipCue& clipTransition, bool autoEnd, Callback customEndAction = {});
    // Fades the action layer out over FadeDuration and raises onEndAction at once.
    void EndAction();
    // Drops the action layer at once and raises onEndAction.
    void EndActionInstant();

    engine::Animator* Animator() const;
    engine::ClipPlayer* Player() const;
    // Layer 0 of the clip player; null without one.
    engine::ClipPlayerLayer* ActionLayer() const;
    // Whether a timed action is still to run its timeline.
    bool HasTimedAction() const { return _timeline.alive(); }

    // A cue's speed as played: a speed of 0 or below (or not a number) would never end or give
    // a negative length, so it plays at 1, with a warning.
    static float PlaySpeed(const engine::ClipCue& cue);
    // Seconds one play of the cue lasts at that speed (0 without a clip).
    static float PlayLength(const engine::ClipCue& cue);

    void Awake() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

protected:
    // A timeline for the action just started: `steps` run at their times from now, in order.
    // The last step's call runs once the timeline is no longer pending (so an EndAction inside
    // it does not cancel it). When cancelled, `onCancel` runs instead of what was left.
    struct TimedStep {
        float time = 0;
        Callback call;
    };
    void StartTimedAction(std::vector<TimedStep> steps, Callback onCancel = {});
    void CancelTimedAction();
    // Moves on with every action started, so a late step can tell whether its action still runs.
    int ActionSerial() const { return _actionSerial; }

private:
    void PlayOnActionLayer(const engine::AnimationClip* clip, float fadeDuration, float speed,
                           bool autoEnd, Callback customEndAction, const std::string& what);
    void RaiseEnd();

    engine::Sequence _timeline;
    Callback _onTimelineCancel;
    int _actionSerial = 0;
};

}  // namespace game
