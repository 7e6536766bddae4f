/*
 * Turns each call on a weak handle into a lookup through Resolve, then into a read or write of the
 * tween's record or a call into the engine that holds it. Queries read the record, while controls
 * and sequence building pass its index to the engine. Apart from SetFrom, settings write record
 * fields in place, and the delay, speed and relative ones must be made before the tween starts or
 * is nested. A dead handle gives false, zero, empty or null from a query and makes the other calls
 * do nothing.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/detail/TweenEngine.h"

namespace engine {
namespace {

using detail::TweenEngine;
using detail::TweenRecord;

// The engine (kept alive for the call) and the live record a handle names.
struct Resolved {
    std::shared_ptr<TweenEngine> engine;
    // Set only after the engine was locked, so testing the record alone also proves that the
    // engine is there.
    TweenRecord* record = nullptr;
    explicit operator bool() const { return record != nullptr; }
};

// A handle is dead in two ways: its engine is gone and the weak pointer no longer locks, or the
// engine lives on but Find no longer knows the tween. Both leave the record null.
Resolved Resolve(const detail::TweenRef& ref) {
    Resolved out;
    out.engine = ref.engine.lock();
    if (out.engine) out.record = out.engine->Find(ref);
    return out;
}

// Settings that shape the clock are fixed once the tween starts or sits in a sequence.
bool Editable(const TweenRecord& r, const char* what) {
    // Each refusal logs its own warning, so callers just return on false. A started tween that is
    // also nested gets only this first message.
    if (r.started) {
        Log::Warning(std::string("Tween: ") + what + " ignored once the tween has started");
        return false;
    }
    if (r.nested()) {
        Log::Warning(std::string("Tween: ") + what +
                     " ignored on a tween inside a sequence; set it before adding it");
        return false;
    }
    return true;
}

// An empty function becomes a null pointer, so a plain null test tells whether there is anything
// to call, and setting an empty callback clears the slot.
detail::Callback MakeCallback(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Queries

bool TweenHandle::alive() const {
    return static_cast<bool>(Resolve(ref_));
}

// A completed tween that was kept alive may still have its playing flag set, so completion is
// tested as well.
bool TweenHandle::isPlaying() const {
    const Resolved r = Resolve(ref_);
    return r && r.record->state.playing && !r.record->state.complete;
}

bool TweenHandle::isComplete() const {
    const Resolved r = Resolve(ref_);
    return r && r.record->state.complete;
}

bool TweenHandle::isStarted() const {
    const Resolved r = Resolve(ref_);
    // The record's elapsed time includes the delay. With a delay of 0.5, a tween at 0.3 is not
    // started yet even if its flag is set.
    return r && r.record->started && r.record->elapsed >= r.record->delay;
}

float TweenHandle::elapsed() const {
    const Resolved r = Resolve(ref_);
    if (!r) return 0.0f;
    // During the delay the difference is negative, so it is held at 0: elapsed 0.3 with delay 0.5
    // gives 0, and elapsed 0.8 gives 0.3.
    return static_cast<float>(std::max(0.0, r.record->elapsed - r.record->delay));
}

float TweenHandle::duration(bool includeLoops) const {
    const Resolved r = Resolve(ref_);
    if (!r) return 0.0f;
    const TweenRecord& t = *r.record;
    // While this flag is set the stored duration is a speed, which would be misleading if returned
    // as seconds.
    if (t.speedBased) return 0.0f;
    if (!includeLoops) return static_cast<float>(t.duration);
    // Endless loops must be caught before the product below, where max would turn -1 into a single
    // loop. A duration of 0.5 with 3 loops gives 1.5.
    if (t.loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(t.duration * std::max(1, t.loops));
}

int TweenHandle::loops() const {
    const Resolved r = Resolve(ref_);
    return r ? r.record->loops : 0;
}

int TweenHandle::completedLoops() const {
    const Resolved r = Resolve(ref_);
    return r ? r.record->completedLoops : 0;
}

std::string TweenHandle::id() const {
    const Resolved r = Resolve(ref_);
    return r ? r.record->rare->id : std::string();
}

const void* TweenHandle::target() const {
    const Resolved r = Resolve(ref_);
    return r ? r.record->rare->target : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Controls

void TweenHandle::Play() {
    // The engine's controls take a bare index, so Resolve must first confirm that this handle
    // still names a live record. The same holds for each control below.
    if (const Resolved r = Resolve(ref_)) r.engine->Play(ref_.index);
}

void TweenHandle::Pause() {
    if (const Resolved r = Resolve(ref_)) r.engine->Pause(ref_.index);
}

void TweenHandle::Restart(bool includeDelay) {
    if (const Resolved r = Resolve(ref_)) r.engine->Restart(ref_.index, includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) {
    if (const Resolved r = Resolve(ref_)) r.engine->Rewind(ref_.index, includeDelay);
}

void TweenHandle::Goto(float time, bool andPlay) {
    if (const Resolved r = Resolve(ref_)) r.engine->Goto(ref_.index, time, andPlay);
}

void TweenHandle::Complete() {
    if (const Resolved r = Resolve(ref_)) r.engine->Complete(ref_.index);
}

void TweenHandle::Kill(bool complete) {
    if (const Resolved r = Resolve(ref_)) r.engine->Kill(ref_.index, complete);
}

// ---------------------------------------------------------------------------------------------
// Settings

void TweenHandle::SetDelay(float seconds) {
    const Resolved r = Resolve(ref_);
    if (!r || !Editable(*r.record, "Delay")) return;
    // Negative, NaN and infinite delays all become 0; NaN fails the first comparison and infinity
    // the second test.
    r.record->delay = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
}

// Unlike the delay, the loop count can still be changed after the tween has started; only nesting
// blocks it.
void TweenHandle::SetLoops(int count, LoopType type) {
    const Resolved r = Resolve(ref_);
    if (!r) return;
    if (r.record->nested()) {
        // Called just for its warning, since a nested tween is refused either way.
        Editable(*r.record, "Loops");
        return;
    }
    // Any negative count is stored as -1 and 0 becomes 1, so -3 means endless and 0 plays once.
    r.record->loops = count < 0 ? -1 : std::max(1, count);
    r.record->loopType = type;
}

void TweenHandle::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    const Resolved r = Resolve(ref_);
    if (!r) return;
    // Checked before anything is written, so an unknown value leaves the ease, its parameters and
    // any curve untouched.
    if (!Easing::IsValid(static_cast<int>(ease))) {
        Log::Warning("Tween: unknown easing " + std::to_string(static_cast<int>(ease)) +
                     "; keeping the current one");
        return;
    }
    if (ease == Ease::Custom) {
        Log::Warning("Tween: Custom easing needs a curve; running linearly");
        ease = Ease::Linear;
    }
    r.record->ease = ease;
    r.record->overshoot =
        std::isfinite(overshootOrAmplitude) ? overshootOrAmplitude : Easing::kDefaultOvershoot;
    r.record->period = std::isfinite(period) ? period : 0.0f;
    // Drops a curve left by an earlier SetCurve, so the named ease chosen here is the one in
    // force.
    r.record->hasCurve = false;
    r.record->rare->curve = AnimationCurve();
}

void TweenHandle::SetCurve(const AnimationCurve& curve) {
    const Resolved r = Resolve(ref_);
    if (!r) return;
    // The ease, the flag and the curve change together; SetEase undoes all three.
    r.record->ease = Ease::Custom;
    r.record->hasCurve = true;
    r.record->rare->curve = curve;
}

void TweenHandle::SetSpeedBased(bool on) {
    const Resolved r = Resolve(ref_);
    if (!r || !Editable(*r.record, "SpeedBased")) return;
    // Only switching it on is refused for a sequence; switching it off passes through.
    if (on && r.record->isSequence()) {
        Log::Warning("Tween: a sequence cannot be speed-based");
        return;
    }
    r.record->speedBased = on;
}

void TweenHandle::SetUnscaled(bool on) {
    if (const Resolved r = Resolve(ref_)) r.record->unscaled = on;
}

void TweenHandle::SetFixedStep(bool on) {
    if (const Resolved r = Resolve(ref_)) r.record->fixedStep = on;
}

void TweenHandle::SetRelative(bool on) {
    const Resolved r = Resolve(ref_);
    if (!r || !Editable(*r.record, "Relative")) return;
    r.record->relative = on;
}

void TweenHandle::SetFrom(bool relative) {
    if (const Resolved r = Resolve(ref_)) r.engine->MakeFrom(ref_.index, relative);
}

void TweenHandle::SetTarget(const void* target, const Object* object) {
    const Resolved r = Resolve(ref_);
    if (!r) return;
    r.record->rare->target = target;
    // SetLives takes both lives at once, so the link's life is handed back unchanged to keep an
    // earlier link. A target given without an object has no life to follow and serves only for
    // matching.
    r.record->SetLives(object ? object->life() : nullptr, r.record->rare->linkLife);
}

void TweenHandle::SetId(std::string_view id) {
    if (const Resolved r = Resolve(ref_)) r.record->rare->id.assign(id);
}

void TweenHandle::SetLink(GameObject* object, Component* component, LinkBehaviour behaviour) {
    const Resolved r = Resolve(ref_);
    if (!r) return;
    TweenRecord& t = *r.record;
    // A component takes precedence over the object argument. Its own life is the one followed,
    // while linkObject is set to the game object it sits on.
    if (component) object = component->gameObject();
    const Object* lifeOwner = component ? static_cast<const Object*>(component) : object;
    // With nothing to link to, including a component that has no game object, any earlier link is
    // removed and the target's life is kept.
    if (!object || !lifeOwner) {
        t.SetLives(t.rare->targetLife, nullptr);
        t.rare->linkObject = nullptr;
        return;
    }
    t.SetLives(t.rare->targetLife, lifeOwner->life());
    t.rare->linkObject = object;
    t.rare->linkBehaviour = behaviour;
}

void TweenHandle::SetAutoKill(bool on) {
    if (const Resolved r = Resolve(ref_)) r.record->autoKill = on;
}

// Replaces whatever the slot held before; callbacks do not add up.
void TweenHandle::SetCallback(Slot slot, std::function<void()> callback) {
    const Resolved r = Resolve(ref_);
    if (!r) return;
    TweenRecord& t = *r.record;
    detail::Callback made = MakeCallback(std::move(callback));
    switch (slot) {
        case Slot::Started:
            t.rare->onStarted = std::move(made);
            break;
        case Slot::Played:
            t.rare->onPlayed = std::move(made);
            break;
        case Slot::Updated:
            t.rare->onUpdated = std::move(made);
            // The flag mirrors the pointer and has to be updated with it, also when an empty
            // function clears the slot. The loop callback below follows the same rule.
            t.hasOnUpdated = t.rare->onUpdated != nullptr;
            break;
        case Slot::LoopDone:
            t.rare->onLoopDone = std::move(made);
            t.hasOnLoopDone = t.rare->onLoopDone != nullptr;
            break;
        case Slot::Completed:
            t.rare->onCompleted = std::move(made);
            break;
        case Slot::Killed:
            t.rare->onKilled = std::move(made);
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Sequence

namespace {

// A dead sequence is skipped silently, while a dead or foreign child is logged. The child is left
// as it was in these cases.
bool AddToSequence(const detail::TweenRef& sequence, const TweenHandle& tween,
                   detail::Placement where, double time) {
    const Resolved s = Resolve(sequence);
    if (!s) return false;
    const Resolved c = Resolve(tween.ref());
    if (!c) {
        Log::Warning("Sequence: the tween to add is not alive");
        return false;
    }
    // AddChild receives both tweens as indices into one engine, so an index from another engine
    // would name the wrong record.
    if (c.engine != s.engine) {
        Log::Warning("Sequence: the tween to add belongs to another world");
        return false;
    }
    return s.engine->AddChild(sequence.index, tween.ref().index, where, time);
}

}  // namespace

// The result is dropped so that the chain goes on: a refused tween is left out and later items are
// still added.
Sequence& Sequence::Then(const TweenHandle& tween) {
    AddToSequence(ref_, tween, detail::Placement::Append, 0.0);
    return *this;
}

Sequence& Sequence::With(const TweenHandle& tween) {
    AddToSequence(ref_, tween, detail::Placement::Join, 0.0);
    return *this;
}

Sequence& Sequence::At(float time, const TweenHandle& tween) {
    AddToSequence(ref_, tween, detail::Placement::Insert, time);
    return *this;
}

Sequence& Sequence::First(const TweenHandle& tween) {
    AddToSequence(ref_, tween, detail::Placement::Prepend, 0.0);
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    // The last argument chooses the end of the timeline (false) or its front (true).
    if (const Resolved s = Resolve(ref_)) s.engine->AddWait(ref_.index, seconds, false);
    return *this;
}

Sequence& Sequence::WaitFirst(float seconds) {
    if (const Resolved s = Resolve(ref_)) s.engine->AddWait(ref_.index, seconds, true);
    return *this;
}

Sequence& Sequence::Call(std::function<void()> fn) {
    if (const Resolved s = Resolve(ref_)) {
        // No time means after everything so far. That differs from CallAt with 0, which places the
        // call at the sequence's start.
        s.engine->AddCall(ref_.index, MakeCallback(std::move(fn)), std::nullopt);
    }
    return *this;
}

Sequence& Sequence::CallAt(float time, std::function<void()> fn) {
    if (const Resolved s = Resolve(ref_)) {
        s.engine->AddCall(ref_.index, MakeCallback(std::move(fn)), time);
    }
    return *this;
}

}  // namespace engine
