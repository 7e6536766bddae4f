// Handles to running tweens, delayed calls and sequences.
//
// A handle is weak: copies name the same tween, and once the tween is killed (by hand, by
// finishing with auto-kill on, through its target or link, or with its world) the handle reads
// dead and every call on it does nothing. Settings chain:
//
//   Tweens::To(get, set, 1.0f, 0.3f).Delay(0.2f).Easing(Ease::OutBack).OnCompleted(done);
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/TweenRef.h"

namespace engine {

class Object;
class GameObject;
class Component;

class TweenHandle {
public:
    TweenHandle() = default;

    bool alive() const;
    explicit operator bool() const { return alive(); }
    bool isPlaying() const;  // alive, not paused and not complete
    bool isComplete() const;
    bool isStarted() const;  // its delay is over and it has read its start values
    // Seconds played since the delay, every loop counted.
    float elapsed() const;
    // One loop, or all of them (infinite for endless loops). A speed-based tween knows its
    // duration once it has started.
    float duration(bool includeLoops = false) const;
    int loops() const;
    int completedLoops() const;
    std::string id() const;
    const void* target() const;

    // Inside a sequence a tween is run by the sequence: these are refused (with a warning).
    void Play();
    void Pause();
    // Back to the start values, then play.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to `time` seconds after the delay (loops counted), firing only completion.
    void Goto(float time, bool andPlay = false);
    // Jumps to the end firing what passing there fires (an endless tween ends its current loop).
    void Complete();
    void Kill(bool complete = false);

    const detail::TweenRef& ref() const { return ref_; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.ref_ == b.ref_; }

protected:
    explicit TweenHandle(detail::TweenRef ref) : ref_(std::move(ref)) {}

    enum class Slot { Started, Played, Updated, LoopDone, Completed, Killed };

    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetCurve(const AnimationCurve& curve);
    void SetSpeedBased(bool on);
    void SetUnscaled(bool on);
    void SetFixedStep(bool on);
    void SetRelative(bool on);
    void SetFrom(bool relative);
    void SetTarget(const void* target, const Object* object);
    void SetId(std::string_view id);
    void SetLink(GameObject* object, Component* component, LinkBehaviour behaviour);
    void SetAutoKill(bool on);
    void SetCallback(Slot slot, std::function<void()> callback);

    detail::TweenRef ref_;
};

// The settings every kind of tween shares, returning the handle's own type for chaining.
template <class Self>
class TweenBuilder : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Seconds to wait before starting (set before it starts).
    Self& Delay(float seconds) {
        SetDelay(seconds);
        return self();
    }
    // How many times it plays: -1 for ever, 0 and 1 once.
    Self& Loops(int count, LoopType type = LoopType::Restart) {
        SetLoops(count, type);
        return self();
    }
    // Sequences ease their whole timeline (linear by default); nested tweens keep their own.
    Self& Easing(Ease ease) {
        SetEase(ease, engine::Easing::kDefaultOvershoot, 0.0f);
        return self();
    }
    Self& Easing(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
        SetEase(ease, overshootOrAmplitude, period);
        return self();
    }
    Self& Easing(const AnimationCurve& curve) {
        SetCurve(curve);
        return self();
    }
    // The duration given is a speed, in units (degrees for rotations) per second.
    Self& SpeedBased(bool on = true) {
        SetSpeedBased(on);
        return self();
    }
    // Runs on unscaled time: it keeps going while the game's time scale is 0.
    Self& Unscaled(bool on = true) {
        SetUnscaled(on);
        return self();
    }
    // Moves with the fixed steps (the physics update) by the fixed step, on game time, instead
    // of once a frame: what it moves keeps pace with the bodies it pushes.
    Self& FixedStep(bool on = true) {
        SetFixedStep(on);
        return self();
    }
    // The end value is an offset from the start value.
    Self& Relative(bool on = true) {
        SetRelative(on);
        return self();
    }
    // Runs from the end value to the current one, and shows the end value at once.
    Self& From(bool relative = false) {
        SetFrom(relative);
        return self();
    }
    // What KillTweensOf and friends match. An engine object also ends the tween, without any
    // callback, when it is destroyed.
    Self& Target(const void* target) {
        SetTarget(target, nullptr);
        return self();
    }
    Self& Target(const Object* object) {
        SetTarget(object, object);
        return self();
    }
    Self& Target(std::nullptr_t) {
        SetTarget(nullptr, nullptr);
        return self();
    }
    Self& Id(std::string_view id) {
        SetId(id);
        return self();
    }
    // Ties the tween to an object's life (and, as asked, to its being active).
    Self& LinkTo(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        SetLink(object, nullptr, behaviour);
        return self();
    }
    Self& LinkTo(Component* component, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        SetLink(nullptr, component, behaviour);
        return self();
    }
    // On by default: the tween is killed when it completes. Off keeps it for Restart/Rewind.
    Self& AutoKill(bool on = true) {
        SetAutoKill(on);
        return self();
    }

    // Once its delay is over (again after each Rewind or Restart).
    Self& OnStarted(std::function<void()> fn) {
        SetCallback(Slot::Started, std::move(fn));
        return self();
    }
    // When it first runs, and whenever Play resumes it.
    Self& OnPlayed(std::function<void()> fn) {
        SetCallback(Slot::Played, std::move(fn));
        return self();
    }
    // Every frame it moves.
    Self& OnUpdated(std::function<void()> fn) {
        SetCallback(Slot::Updated, std::move(fn));
        return self();
    }
    // At the end of every loop, the last one included.
    Self& OnLoopDone(std::function<void()> fn) {
        SetCallback(Slot::LoopDone, std::move(fn));
        return self();
    }
    Self& OnCompleted(std::function<void()> fn) {
        SetCallback(Slot::Completed, std::move(fn));
        return self();
    }
    // When it is killed, unless the object it lives by was destroyed.
    Self& OnKilled(std::function<void()> fn) {
        SetCallback(Slot::Killed, std::move(fn));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Sequence;

class Tween : public TweenBuilder<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenRef ref) : TweenBuilder(std::move(ref)) {}
    Tween(const Sequence& sequence);
};

// A timeline of tweens and calls. Nested tweens must not have started; once nested they belong
// to the sequence. Nothing can be added once the sequence has started.
class Sequence : public TweenBuilder<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenRef ref) : TweenBuilder(std::move(ref)) {}

    // After everything so far.
    Sequence& Then(const TweenHandle& tween);
    // Together with the most recently added item.
    Sequence& With(const TweenHandle& tween);
    // At `time` seconds from the sequence's start.
    Sequence& At(float time, const TweenHandle& tween);
    // Before everything, which moves back by the tween's length.
    Sequence& First(const TweenHandle& tween);
    // A pause after everything so far, or before everything.
    Sequence& Wait(float seconds);
    Sequence& WaitFirst(float seconds);
    // A call after everything so far, or at `time` seconds.
    Sequence& Call(std::function<void()> fn);
    Sequence& CallAt(float time, std::function<void()> fn);
};

inline Tween::Tween(const Sequence& sequence) : TweenBuilder(sequence.ref()) {}

}  // namespace engine
