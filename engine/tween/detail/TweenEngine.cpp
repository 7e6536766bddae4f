/*
 * Runs tweens as pooled records addressed by index: it makes them, moves them each frame, steers
 * them and recycles them. UpdatePass walks active_ and takes the short StepWithinLoop where it
 * can, otherwise Step, which leads through Advance to Locate, the ease, the setter and the
 * callbacks. A sequence is a record too: its clock moves a cursor, and Sweep advances the nested
 * records to match. User code can kill or rewind a tween from inside its own setter or callback,
 * so callers carry the version they began with and stop once Valid fails. Killing marks a record
 * and queues it in pendingRelease_; its slot is reused after Flush has emptied it.
 */
#include "engine/tween/detail/TweenEngine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine::detail {
namespace {

// One below the largest int, so the code that adds 1 to a loop index to get a count of finished
// loops cannot overflow.
constexpr int kMaxLoopIndex = std::numeric_limits<int>::max() - 1;

// Loops count from 0.
bool Forward(const TweenRecord& r, int loop) {
    // A yoyo runs loops 0, 2, 4 forwards and 1, 3, 5 backwards; the other loop types run forwards
    // throughout.
    return !(r.loopType == LoopType::Yoyo && (loop & 1) != 0);
}

// Float easing can miss 0 or 1 by a hair at the ends, and that would leave the value just off its
// goal. Callers use this at the ends of a loop alone, and a result that is not near 0 or 1, such
// as a curve that ends at 0.5, passes through unchanged.
float Snap(float e) {
    if (std::fabs(e - 1.0f) < 1e-5f) return 1.0f;
    if (std::fabs(e) < 1e-5f) return 0.0f;
    return e;
}

template <class T>
struct IsValueTrack : std::false_type {};
template <class T>
struct IsValueTrack<ValueTrack<T>> : std::true_type {};

// Tracks that have a value to write. The visitors below skip the rest, among them sequences and
// plain calls, so a new kind of animated track must be listed here or it will stand still without
// an error.
template <class T>
struct IsAnimatedTrack : std::false_type {};
template <class T>
struct IsAnimatedTrack<ValueTrack<T>> : std::true_type {};
template <>
struct IsAnimatedTrack<JumpTrack> : std::true_type {};
template <>
struct IsAnimatedTrack<PunchTrack> : std::true_type {};
template <>
struct IsAnimatedTrack<ShakeTrack> : std::true_type {};

// Writes an animated track's value for the eased fraction `e` at `time` of `duration`; other
// tracks have none. Arguments by value and no closure: every running tween comes here.
template <size_t I>
[[gnu::always_inline]] inline void ApplyTrack(Track& track, float e, double time, double duration,
                                              int loops) {
    using Alternative = std::variant_alternative_t<I, Track>;
    if constexpr (IsAnimatedTrack<Alternative>::value) {
        Alternative* t = std::get_if<I>(&track);
        // Tells the compiler the index is known to match, which removes the null branch. This
        // holds because Create sets trackKind from the variant; code that swaps the track for
        // another kind must set trackKind again, or this is undefined behaviour.
        if (!t) __builtin_unreachable();
        if constexpr (IsValueTrack<Alternative>::value) {
            t->Apply(e, 0.0f, loops);  // a value follows the eased fraction only
        } else {
            // Unlike a plain value, these tracks also need the uneased share of the time. With no
            // duration the share is taken as 1, the end, which avoids a division by zero.
            t->Apply(e, duration > 0.0 ? static_cast<float>(time / duration) : 1.0f, loops);
        }
    }
}

// The track at index `kind` (the record's trackKind): the variant's own index, a line away
// from the value, is not read.
template <size_t... I>
[[gnu::always_inline]] inline void ApplyKnown(Track& track, size_t kind, float e, double time,
                                              double duration, int loops,
                                              std::index_sequence<I...>) {
    (void)((kind == I && (ApplyTrack<I>(track, e, time, duration, loops), true)) || ...);
}

// Bit k is set when the track at variant index k is a ValueTrack.
template <size_t... I>
constexpr uint32_t ValueKinds(std::index_sequence<I...>) {
    // With value tracks at indices 0 and 2, for example, the mask would be binary 101.
    // StepWithinLoop can then test a record's kind with one shift.
    return ((IsValueTrack<std::variant_alternative_t<I, Track>>::value ? 1u << I : 0u) | ...);
}
constexpr uint32_t kValueKinds = ValueKinds(std::make_index_sequence<std::variant_size_v<Track>>{});
// The mask has one bit per alternative, so a 33rd kind of track would need a wider type.
static_assert(std::variant_size_v<Track> <= 32);

template <size_t I>
[[gnu::always_inline]] inline void ApplyValueTrack(Track& track, float e, int loops) {
    using Alternative = std::variant_alternative_t<I, Track>;
    if constexpr (IsValueTrack<Alternative>::value) {
        Alternative* t = std::get_if<I>(&track);
        if (!t) __builtin_unreachable();
        t->Apply(e, 0.0f, loops);
    }
}

// Writes the value track at index `kind` (one of kValueKinds) for the eased fraction `e`; only
// the fraction lives on past the ease.
template <size_t... I>
[[gnu::always_inline]] inline void ApplyValue(Track& track, size_t kind, float e, int loops,
                                              std::index_sequence<I...>) {
    (void)((kind == I && (ApplyValueTrack<I>(track, e, loops), true)) || ...);
}

// Calls `fn` for an animated track and does nothing for the others. A caller that wants a result
// must set its fallback first, as Start does with a distance of 0.
template <class Track, class Fn>
void VisitAnimated(Track& track, Fn&& fn) {
    std::visit(
        [&](auto& t) {
            if constexpr (IsAnimatedTrack<std::decay_t<decltype(t)>>::value) fn(t);
        },
        track);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pool

TweenRef TweenEngine::Create(Track track, float duration) {
    // The track is moved in first, then its index is cached in trackKind for the hot path. Ease
    // and time scale are copied from the defaults here, so a later change of the defaults leaves
    // this tween alone.
    const uint32_t index = Allocate();
    TweenRecord& r = records_[index];
    r.track = std::move(track);
    r.trackKind = static_cast<uint8_t>(r.track.index());
    r.state.sequence = std::holds_alternative<SequenceTrack>(r.track);
    // Zero, negative, infinite and NaN durations all become 0, which Locate treats as over at
    // once.
    r.duration = duration > 0.0f && std::isfinite(duration) ? duration : 0.0;
    r.ease = defaults_.ease;
    r.unscaled = defaults_.unscaled;
    active_.push_back(index);
    return TweenRef{weak_from_this(), index, r.generation};
}

TweenRef TweenEngine::CreateSequence() {
    TweenRef ref = Create(SequenceTrack{}, 0.0f);
    // A sequence's ease bends the time of its whole timeline, so the default ease meant for single
    // tweens must not reach it.
    records_[ref.index].ease = Ease::Linear;
    return ref;
}

// Takes the slot freed last before growing the pool. Methods here hold references to records
// across callbacks that may make new tweens, so records_ must not move its elements when it grows.
uint32_t TweenEngine::Allocate() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    records_[index].state.used = true;
    return index;
}

// Turns a handle into a record, or null when the tween is gone. KillRecord raises the generation,
// so an old handle fails here even when its slot already holds another tween.
TweenRecord* TweenEngine::Find(const TweenRef& ref) {
    if (ref.index >= records_.size()) return nullptr;
    TweenRecord& r = records_[ref.index];
    if (!r.state.used || r.state.killed || r.generation != ref.generation) return nullptr;
    return &r;
}

const TweenRecord* TweenEngine::Find(const TweenRef& ref) const {
    return const_cast<TweenEngine*>(this)->Find(ref);
}

void TweenEngine::Flush() {
    // A destructor run by the loop below may lead back here. The inner call returns at once, and
    // the outer loop picks up whatever was queued meanwhile.
    if (flushing_) return;
    flushing_ = true;
    if (compact_) {
        compact_ = false;
        // Nested records leave the list along with the killed ones, because from now on their
        // sequence moves them.
        std::erase_if(active_, [this](uint32_t i) {
            const TweenRecord& r = records_[i];
            return !r.state.used || r.state.killed || r.nested();
        });
    }
    // Dropping callbacks runs destructors of whatever they captured; those may kill more.
    while (!pendingRelease_.empty()) {
        const uint32_t index = pendingRelease_.back();
        pendingRelease_.pop_back();
        TweenRecord& r = records_[index];
        const uint32_t generation = r.generation;
        // The old contents are moved out and the slot is reset and put on the free list before
        // `old` dies at the end of this pass of the loop. Captured objects are thus destroyed
        // while the pool is consistent, and their destructors may kill or make tweens. The
        // generation is carried over; starting it afresh would let old handles match again.
        TweenRecord old = std::move(r);
        r = TweenRecord{};
        r.generation = generation;
        free_.push_back(index);
    }
    flushing_ = false;
}

// The gate in front of the public controls. A dead index is refused silently, a tween whose
// objects are gone is killed on the spot without callbacks, and a nested one is refused with a
// warning, since moving it by itself would put it out of step with its sequence's cursor.
bool TweenEngine::Controllable(uint32_t index, const char* what) {
    if (index >= records_.size()) return false;
    const TweenRecord& r = records_[index];
    if (!r.state.used || r.state.killed) return false;
    if (!r.lifeOk()) {
        KillRecord(index, false);
        return false;
    }
    if (r.nested()) {
        Log::Warning(std::string("Tween: ") + what +
                     " ignored on a tween inside a sequence; control the sequence instead");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Frame

namespace {
// A tween this frame only moves on: alive, playing, its play and start callbacks behind it, no
// lives to check, not a sequence (and not nested). One compare of the whole state.
bool PlaysOn(const TweenRecord& r) {
    // The flags are compared as one 8-byte word, so the struct must be exactly that size with no
    // padding. A flag added to State trips the size check, and its wanted value has to be chosen
    // here.
    constexpr TweenRecord::State kPlaysOn{.used = true,
                                          .killed = false,
                                          .playing = true,
                                          .complete = false,
                                          .playFired = true,
                                          .startFired = true,
                                          .hasLife = false,
                                          .sequence = false};
    using Word = uint64_t;
    static_assert(sizeof(TweenRecord::State) == sizeof(Word));
    return std::bit_cast<Word>(r.state) == std::bit_cast<Word>(kPlaysOn) && !r.nested();
}

// The plain step: a tween that plays on, moved to `to` when that stays inside the loop it is in
// and nothing but its setter runs. It is what AdvanceValue does for such a tween, without the
// checks after the setter (nothing of the tween is read after it). False, with nothing changed,
// when the full step is needed: not a value track, a curve, an update callback, no length,
// still in its delay, or a loop or the whole tween ends.
[[gnu::always_inline]] inline bool StepWithinLoop(TweenRecord& r, double to) {
    if (((kValueKinds >> r.trackKind) & 1u) == 0 || r.hasCurve || r.hasOnUpdated) return false;
    const double d = r.duration;
    const int loops = r.loops;
    // Written as negations so that a NaN also falls through to the full step. A loop count of 0 is
    // left to Locate, which reads it as 1.
    if (!(d > 0.0) || loops == 0 || !(to >= r.delay)) return false;
    const double t = to - r.delay;  // not below 0
    // With duration 2, delay 1 and 3 loops, moving to 4.5 gives t = 3.5 and loop 1, and the plain
    // step holds if loop 1 was already current. Moving to 7 gives t = 6 = 2 * 3, which is the end
    // and needs Finish.
    if (loops > 0 && (to >= r.span() || t >= d * loops)) return false;
    // The value is worked out from the loop it was in, which the division below only confirms:
    // the division stays off the way to the setter.
    const int loop = r.completedLoops;
    const double whole = t / d;  // t >= 0: truncation is the floor
    // Capped before the cast, as converting a double beyond the range of int is undefined.
    int reached = whole >= kMaxLoopIndex ? kMaxLoopIndex : static_cast<int>(whole);
    if (loops > 0) reached = std::min(reached, loops - 1);
    if (reached != loop) return false;
    // Stored before the setter runs, so a setter that asks for or changes the tween's position
    // finds the new one and is not overwritten afterwards.
    r.elapsed = to;
    const double local = std::clamp(t - static_cast<double>(loop) * d, 0.0, d);
    const double time = Forward(r, loop) ? local : d - local;
    const bool atEnd = time <= 0.0 || time >= d;
    // An incremental tween adds one whole run per finished loop; the other types add none.
    const int offsetLoops = r.loopType == LoopType::Incremental ? loop : 0;
    float e = Easing::Evaluate(r.ease, static_cast<float>(time), static_cast<float>(d), r.overshoot,
                               r.period);
    if (atEnd) e = Snap(e);
    ApplyValue(r.track, r.trackKind, e, offsetLoops,
               std::make_index_sequence<std::variant_size_v<Track>>{});
    return true;
}
}  // namespace

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    UpdatePass(false, deltaTime, unscaledDeltaTime);
}

void TweenEngine::UpdateFixed(float fixedDeltaTime) {
    UpdatePass(true, fixedDeltaTime, fixedDeltaTime);
}

void TweenEngine::UpdatePass(bool fixed, float deltaTime, float unscaledDeltaTime) {
    Busy busy(*this);
    // Tweens made during this pass start moving next frame.
    const size_t count = active_.size();
    // Walked by index because a callback may make a tween, and the push onto active_ could
    // invalidate an iterator.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        TweenRecord& r = records_[index];
        // The frame and fixed passes share one list, and this test gives each tween to one of
        // them.
        if (r.fixedStep != fixed) continue;
        const float step = r.unscaled ? unscaledDeltaTime : deltaTime;
        // The full step stays out of this loop, so the plain one keeps its values in registers.
        if (PlaysOn(r) && step > 0.0f && StepWithinLoop(r, r.elapsed + step)) {
            if (r.state.complete) KillIfComplete(index);  // its setter completed it
        } else {
            Step(index, step);
        }
    }
}

// The full step for one tween. The first branch skips checks that PlaysOn has already answered;
// the second handles tweens that are paused, linked, waiting, sequences or not yet played.
void TweenEngine::Step(uint32_t index, float step) {
    TweenRecord& r = records_[index];
    if (PlaysOn(r) && step > 0.0f && r.elapsed + step >= r.delay) {
        PlayOn(index, r, r.elapsed + step);
    } else {
        if (!r.state.used || r.state.killed || r.nested()) return;
        // Comes before the playing check so that a paused tween is also ended when its object goes
        // away.
        if (r.state.hasLife && !CheckLife(index)) return;
        if (!r.state.playing || r.state.complete) return;
        if (!(step > 0.0f)) return;
        // Runs on the first step, even while the delay is still counting. The flag is set before
        // the call so it cannot fire twice, and the state is read again after it because the
        // callback may pause or complete the tween.
        if (!r.state.playFired) {
            r.state.playFired = true;
            if (!Fire(index, r.rare->onPlayed, r.version)) return;
            if (!r.state.playing || r.state.complete) return;
        }
        Advance(index, r.elapsed + step, Mode::Play);
    }
    KillIfComplete(index);
}

// With autoKill off, a finished tween stays in the pool as complete and can be rewound or
// restarted.
void TweenEngine::KillIfComplete(uint32_t index) {
    const TweenRecord& r = records_[index];
    if (r.state.complete && r.autoKill && r.state.used && !r.state.killed) KillRecord(index, true);
}

// ---------------------------------------------------------------------------------------------
// Clock

bool TweenEngine::Start(uint32_t index) {
    TweenRecord& r = records_[index];
    // Set before any user code runs, so a getter that steers this tween does not start it a second
    // time.
    r.started = true;
    const uint32_t version = r.version;
    if (auto* s = std::get_if<SequenceTrack>(&r.track)) {
        if (!s->locked) Lock(r);
        return true;
    }
    if (auto* shake = std::get_if<ShakeTrack>(&r.track)) {
        shake->seed = (static_cast<uint64_t>(random_.Next()) << 32) | random_.Next();
    }
    VisitAnimated(r.track, [&](auto& t) { t.Capture(r.relative); });
    // Capture runs the user's getter, which may kill or rewind this tween; going on would change a
    // record that is no longer ours.
    if (!Valid(r, version)) return false;
    // Until now `duration` held a speed in units per second. A distance of 10 at speed 5 becomes 2
    // seconds. The flag is cleared so that a later restart does not divide again, and a speed or
    // result that cannot be used gives 0.
    if (r.speedBased) {
        double distance = 0.0;
        VisitAnimated(r.track, [&](auto& t) { distance = t.Distance(); });
        const double speed = r.duration;
        r.duration = speed > 0.0 ? distance / speed : 0.0;
        if (!std::isfinite(r.duration)) r.duration = 0.0;
        r.speedBased = false;
    }
    return true;
}

// Inlined: every running tween the plain step does not cover goes through it.
[[gnu::always_inline]] inline void TweenEngine::Locate(const TweenRecord& r, double t, bool atEnd,
                                                       int& loop, double& local, bool& done) const {
    // Splits `t`, the time since the delay, into a loop and a position inside it. With duration 2
    // and 3 loops, t = 5 gives loop 2 at 1, not done; t = 6 gives loop 2 at 2, done. The end stays
    // in the last loop at full length instead of opening loop 3 at 0, so the end value is what
    // gets written.
    const double d = r.duration;
    const bool endless = r.loops < 0;
    const int count = endless ? 1 : std::max(1, r.loops);
    if (!(d > 0.0)) {
        // Nothing to wait for: every loop is over at once.
        done = true;
        loop = count - 1;
        local = 0.0;
        return;
    }
    if (!endless && (atEnd || t >= d * count)) {
        done = true;
        loop = count - 1;
        local = d;
        return;
    }
    done = false;
    const double whole = t / d;  // t >= 0: truncation is the floor
    loop = whole >= kMaxLoopIndex ? kMaxLoopIndex : static_cast<int>(whole);
    // Rounding in t / d can reach the loop count although t is still short of the end.
    if (!endless) loop = std::min(loop, count - 1);
    // The multiplication can round slightly above t, which would give a small negative position.
    local = std::clamp(t - static_cast<double>(loop) * d, 0.0, d);
}

// Inlined: every running tween the plain step does not cover goes through it.
[[gnu::always_inline]] inline float TweenEngine::EaseAt(const TweenRecord& r, double time,
                                                        double duration) const {
    const float t = static_cast<float>(time);
    const float d = static_cast<float>(duration);
    // Eases that are not shaped ignore the overshoot and period (which share the clock's line).
    float e = r.hasCurve ? Easing::Evaluate(r.rare->curve, t, d)
                         : Easing::Evaluate(r.ease, t, d, r.overshoot, r.period);
    // Land exactly on the ends so a finished tween writes its end value bit for bit.
    if (time <= 0.0 || time >= duration) e = Snap(e);
    return e;
}

// Inlined: every running tween the plain step does not cover goes through it.
[[gnu::always_inline]] inline void TweenEngine::ApplyAt(TweenRecord& r, double time,
                                                        int offsetLoops) {
    const double d = r.duration;
    ApplyKnown(r.track, r.trackKind, EaseAt(r, time, d), time, d, offsetLoops,
               std::make_index_sequence<std::variant_size_v<Track>>{});
}

// A tween (not a sequence) that has started, moved to `to`: its value and its callbacks.
// Inlined: every running tween the plain step does not cover goes through it.
[[gnu::always_inline]] inline void TweenEngine::AdvanceValue(uint32_t index, TweenRecord& r,
                                                             double to, Mode mode,
                                                             uint32_t version) {
    // Going back to before the delay counts as the very start, so a rewind writes the start value.
    const double t = std::max(0.0, to - r.delay);
    // Reaching the whole span is the end, whatever the rounding of to - delay.
    const bool atEnd = r.loops >= 0 && to >= r.span();
    int loop = 0;
    double local = 0.0;
    bool done = false;
    Locate(r, t, atEnd, loop, local, done);
    const int before = r.completedLoops;
    // An endless tween is done here when it has no duration, and then counts one loop.
    const int after = done ? (r.loops < 0 ? loop + 1 : std::max(1, r.loops)) : loop;
    r.completedLoops = after;
    const double time = Forward(r, loop) ? local : r.duration - local;
    // Checked right before the setter, because the start callback or another tween may have
    // destroyed the object since this step began.
    if (!r.lifeOk()) return;
    ApplyAt(r, time, r.loopType == LoopType::Incremental ? loop : 0);
    if (!Valid(r, version)) return;
    if (mode == Mode::Play) {
        // Fire without a callback only checks what was just checked (so the callbacks' own
        // record is not read); the flags are read again after every call.
        if (r.hasOnUpdated && !Fire(index, r.rare->onUpdated, version)) return;
        // A long step reports each loop it passed: going from loop 1 to loop 4 fires three times.
        // Moving backwards leaves `after` at or below `before` and fires nothing.
        for (int i = before; i < after && r.hasOnLoopDone; ++i) {
            if (!Fire(index, r.rare->onLoopDone, version)) return;
        }
    }
    if (done) {
        Finish(index, done, mode, version);
    } else {
        // A tween moved back from its end can complete, and report it, once more.
        r.state.complete = false;
    }
}

// A tween that plays on (PlaysOn) and is past its delay at `to`: what Advance comes to for it,
// without the cases it cannot meet. Running tweens come here when the plain step does not
// cover them (a loop ends, a callback or curve to run).
void TweenEngine::PlayOn(uint32_t index, TweenRecord& r, double to) {
    // Start needs no check, as PlaysOn asks for startFired and Advance sets that after `started`.
    r.elapsed = to;
    AdvanceValue(index, r, to, Mode::Play, r.version);
}

// Moves one record, top-level or nested, to `to` on its own clock, which includes the delay. Play
// fires callbacks, Silent fires none, and Jump leaves out those on the way but still reports
// completion.
void TweenEngine::Advance(uint32_t index, double to, Mode mode) {
    TweenRecord& r = records_[index];
    const uint32_t version = r.version;
    const double from = r.elapsed;
    r.elapsed = to;
    if (to >= from) {
        if (to < r.delay) return;  // still waiting
        // Starting is put off until the delay has passed, so the start value is read at that
        // moment and not when the tween was made.
        if (!r.started && !Start(index)) return;
        if (!r.state.startFired) {
            // Set in the quiet modes as well, so a tween that was jumped past its start does not
            // report the start later.
            r.state.startFired = true;
            if (mode == Mode::Play && !Fire(index, r.rare->onStarted, version)) return;
        }
    } else if (!r.started) {
        // A tween that has not started has written nothing, so going back has nothing to undo
        // beyond its clock.
        return;
    }
    if (r.isSequence()) {
        // Reaching the whole span is the end, whatever the rounding of to - delay.
        const bool atEnd = r.loops >= 0 && to >= r.span();
        AdvanceSequence(index, std::max(0.0, to - r.delay), atEnd, mode, version);
        return;
    }
    AdvanceValue(index, r, to, mode, version);
}

void TweenEngine::Finish(uint32_t index, bool done, Mode mode, uint32_t version) {
    TweenRecord& r = records_[index];
    if (!done) {
        r.state.complete = false;
        return;
    }
    // Completion is reported once, until something moves the tween back or rewinds it.
    if (r.state.complete) return;
    r.state.complete = true;
    if (mode == Mode::Silent) return;
    // A delayed call is a tween whose action happens at its end, ahead of its completion callback.
    if (const auto* call = std::get_if<CallTrack>(&r.track)) {
        if (!Fire(index, call->call, version)) return;
    }
    Fire(index, r.rare->onCompleted, version);
}

// ---------------------------------------------------------------------------------------------
// Sequences

void TweenEngine::Lock(TweenRecord& r) {
    auto& s = std::get<SequenceTrack>(r.track);
    s.locked = true;
    // Stable, so items that start together keep the order they were added in, which decides whose
    // value is written last.
    std::stable_sort(
        s.items.begin(), s.items.end(),
        [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    // Marks are the times where Sweep has to stop. A tween at 0 lasting 1 and another at 0.5
    // lasting 2 give 0, 0.5, 1 and 2.5. Duplicates are dropped so that no stop is made twice.
    s.marks.clear();
    s.marks.push_back(0.0);
    s.marks.push_back(s.length);
    for (const SequenceItem& item : s.items) {
        s.marks.push_back(item.start);
        s.marks.push_back(item.start + item.span);
    }
    std::sort(s.marks.begin(), s.marks.end());
    s.marks.erase(std::unique(s.marks.begin(), s.marks.end()), s.marks.end());
    r.duration = s.length;
}

// Brings the timeline to `t` one loop at a time, so nested tweens are carried through every loop
// in between. With length 2, yoyo and t = 3, it sweeps to 2, enters loop 1, then sweeps back to 1.
void TweenEngine::AdvanceSequence(uint32_t index, double t, bool atEnd, Mode mode,
                                  uint32_t version) {
    TweenRecord& r = records_[index];
    auto& s = std::get<SequenceTrack>(r.track);
    const double length = r.duration;
    int loop = 0;
    double local = 0.0;
    bool done = false;
    Locate(r, t, atEnd, loop, local, done);
    // Locate names the last loop when there is no length; walking there would run all the empty
    // loops one by one.
    if (!(length > 0.0)) loop = 0;

    while (s.loop < loop) {
        if (!Sweep(index, Forward(r, s.loop) ? length : 0.0, mode, version)) return;
        ++s.loop;
        r.completedLoops = s.loop;
        if (mode == Mode::Play && !Fire(index, r.rare->onLoopDone, version)) return;
        if (!EnterLoop(index, true, version)) return;
    }
    // Moving back leaves each loop at the side it was entered from, and loop callbacks stay quiet
    // in this direction.
    while (s.loop > loop) {
        if (!Sweep(index, Forward(r, s.loop) ? 0.0 : length, mode, version)) return;
        --s.loop;
        r.completedLoops = s.loop;
        if (!EnterLoop(index, false, version)) return;
    }

    double time = Forward(r, loop) ? local : length - local;
    if (r.ease != Ease::Linear || r.hasCurve) {
        // The ease bends where the cursor stands, not the nested values: with length 4, an eased
        // fraction of 0.25 puts it at 1. Clamping keeps an ease that overshoots inside the
        // timeline.
        time = length * std::clamp(static_cast<double>(EaseAt(r, time, length)), 0.0, 1.0);
    }
    if (!Sweep(index, time, mode, version)) return;
    if (mode == Mode::Play && !Fire(index, r.rare->onUpdated, version)) return;
    // The last loop has no next one to enter, so it is counted and reported here, once, before
    // Finish marks completion.
    if (done && !r.state.complete) {
        r.completedLoops = r.loops < 0 ? loop + 1 : std::max(1, r.loops);
        if (mode == Mode::Play && !Fire(index, r.rare->onLoopDone, version)) return;
    } else if (!done) {
        r.completedLoops = loop;
    }
    Finish(index, done, mode, version);
}

// Moves the nested tweens from the cursor to `to`, stopping at every start and end between so
// calls and completions fire in time order and each tween starts from where the one before it
// left the value.
bool TweenEngine::Sweep(uint32_t index, double to, Mode mode, uint32_t version) {
    TweenRecord& r = records_[index];
    auto& s = std::get<SequenceTrack>(r.track);
    const double from = s.cursor;
    // Fresh means that items exactly at the cursor have not had their turn. The crossing tests
    // below leave out the starting point, so without it a call at time 0 would be missed.
    const bool fresh = s.fresh;
    s.fresh = false;
    if (to == from && !fresh) return true;
    // Nested tweens see a jump as Silent: landing on a point fires no callbacks for what lies
    // between.
    const Mode childMode = mode == Mode::Play ? Mode::Play : Mode::Silent;
    const bool calls = mode == Mode::Play;
    const size_t n = s.items.size();

    if (to >= from) {
        // The first mark strictly past the cursor. With marks 0, 0.5, 1 and 2.5, a sweep from 0.2
        // to 2 stops at 0.5, 1 and 2.
        auto mark = std::upper_bound(s.marks.begin(), s.marks.end(), from);
        double prev = from;
        bool first = true;
        for (;;) {
            const double x = (mark != s.marks.end() && *mark < to) ? *mark++ : to;
            for (size_t k = 0; k < n; ++k) {
                SequenceItem& item = s.items[k];
                if (item.call) {
                    // The range excludes its start and includes its end, so a call on a stop fires
                    // on arrival and not again on leaving.
                    const bool hit = (prev < item.start && item.start <= x) ||
                                     (first && fresh && item.start == from);
                    if (hit && calls && !Fire(index, item.call, version)) return false;
                    continue;
                }
                if (item.muted || x < item.start) continue;
                TweenRecord& c = records_[item.record];
                if (!c.lifeOk()) {
                    // A nested tween whose object is gone drops out for good while the rest of the
                    // sequence plays on.
                    item.muted = true;
                    continue;
                }
                // At its end mark the item is done, whatever the rounding of x - start.
                const double target =
                    x >= item.start + item.span ? item.span : std::min(x - item.start, item.span);
                // Already where it should be, so its setter is left alone and does not fight a
                // later tween over the same value. One that stands at its end without being
                // complete still goes through, to finish.
                if (c.started && c.elapsed == target && (c.state.complete || target < item.span)) {
                    continue;
                }
                Advance(item.record, target, childMode);
                if (!Valid(r, version)) return false;
            }
            // Saved at each stop and not just at the end, so the cursor matches what the nested
            // tweens have done.
            s.cursor = x;
            if (x == to) return true;
            prev = x;
            first = false;
        }
    }

    auto mark = std::lower_bound(s.marks.begin(), s.marks.end(), from);
    double prev = from;
    bool first = true;
    for (;;) {
        double x = to;
        if (mark != s.marks.begin() && *(mark - 1) > to) x = *--mark;
        // Last item first, the reverse of the way forward, so that where tweens share a value the
        // earliest one writes last and leaves its own start value.
        for (size_t k = n; k-- > 0;) {
            SequenceItem& item = s.items[k];
            if (item.call) {
                // The mirror of the forward test: arrival counts and departure does not. A yoyo
                // that turns exactly on a call therefore does not fire it twice.
                const bool hit = (x <= item.start && item.start < prev) ||
                                 (first && fresh && item.start == from);
                if (hit && calls && !Fire(index, item.call, version)) return false;
                continue;
            }
            TweenRecord& c = records_[item.record];
            if (item.muted || !c.started) continue;
            if (!c.lifeOk()) {
                item.muted = true;
                continue;
            }
            const double target = x <= item.start ? 0.0
                                  : x >= item.start + item.span
                                      ? item.span
                                      : std::clamp(x - item.start, 0.0, item.span);
            if (c.elapsed == target) continue;
            Advance(item.record, target, childMode);
            if (!Valid(r, version)) return false;
        }
        s.cursor = x;
        if (x == to) return true;
        prev = x;
        first = false;
    }
}

// The cursor has just crossed into the next (forward) or previous loop.
bool TweenEngine::EnterLoop(uint32_t index, bool forward, uint32_t version) {
    TweenRecord& r = records_[index];
    auto& s = std::get<SequenceTrack>(r.track);
    const double length = r.duration;
    switch (r.loopType) {
        case LoopType::Yoyo:
            return true;  // the cursor turns round where it is
        case LoopType::Restart:
            // The silent sweep carries nested tweens back to their starts without firing anything.
            // Going backwards, the previous loop is entered from its end, so the sweep runs to the
            // full length instead.
            if (!Sweep(index, forward ? 0.0 : length, Mode::Silent, version)) return false;
            s.fresh = true;
            return true;
        case LoopType::Incremental:
            ShiftChildren(index, forward ? 1 : -1);
            // Shifting leaves the nested tweens at their starts, while a backward move needs them
            // at the end of the previous run.
            if (!forward && !Sweep(index, length, Mode::Silent, version)) return false;
            s.fresh = true;
            return true;
    }
    return true;
}

// Every nested tween moves its start and end on by whole runs and stands at its start again
// (which, going forward, is where it already is).
void TweenEngine::ShiftChildren(uint32_t index, int runs) {
    auto& s = std::get<SequenceTrack>(records_[index].track);
    for (SequenceItem& item : s.items) {
        if (item.call) continue;
        TweenRecord& c = records_[item.record];
        // A nested tween that went from 0 to 10 runs from 10 to 20 in the next loop, and a
        // negative count takes the step back.
        VisitAnimated(c.track, [&](auto& t) { t.Shift(runs); });
        if (auto* nested = std::get_if<SequenceTrack>(&c.track)) {
            ShiftChildren(item.record, runs);
            nested->loop = 0;
        }
        // The clock returns to 0 but startFired is kept, so start callbacks are not repeated for
        // each incremental loop.
        c.elapsed = 0.0;
        c.state.complete = false;
        c.completedLoops = 0;
    }
    s.cursor = 0.0;
    s.fresh = true;
}

// After a rewind: every nested tween starts (and fires its start callback) afresh.
void TweenEngine::ResetChildStarts(uint32_t index) {
    auto& s = std::get<SequenceTrack>(records_[index].track);
    for (SequenceItem& item : s.items) {
        if (item.call) continue;
        TweenRecord& c = records_[item.record];
        // `started` is kept, so the start values already read remain in use and the getters are
        // not called again.
        c.state.startFired = false;
        if (c.isSequence()) ResetChildStarts(item.record);
    }
    s.fresh = true;
}

// Places a tween on the timeline and hands its control to the sequence. With length 3, last start
// 1 and a new span of 2, Append starts at 3, Join at 1, and Prepend at 0 with the other items
// moved on by 2. Returns false, with a warning in most cases, when nothing was added.
bool TweenEngine::AddChild(uint32_t sequence, uint32_t child, Placement where, double time) {
    Busy busy(*this);
    if (sequence >= records_.size() || !records_[sequence].isSequence()) return false;
    TweenRecord& r = records_[sequence];
    auto& s = std::get<SequenceTrack>(r.track);
    if (r.started || r.nested()) {
        Log::Warning("Sequence: nothing can be added once it has started or sits in another");
        return false;
    }
    if (child >= records_.size() || child == sequence) {
        Log::Warning("Sequence: a sequence cannot hold itself");
        return false;
    }
    TweenRecord& c = records_[child];
    if (!c.state.used || c.state.killed || c.nested() || c.started) {
        Log::Warning(
            "Sequence: only a live tween that has not started and is in no other "
            "sequence can be added");
        return false;
    }
    // An endless tween has no end to place a mark at, and whatever is appended after it would
    // never come.
    if (c.loops < 0) {
        Log::Warning("Sequence: a nested tween cannot loop for ever; it plays once");
        c.loops = 1;
    }
    if (c.speedBased) {
        Log::Warning(
            "Sequence: a nested tween cannot be speed-based; its speed is read as "
            "seconds");
        c.speedBased = false;
    }
    // Read after the corrections above, because it depends on them. The item keeps this copy, so
    // the tween's length has to be settled before it is added.
    const double span = c.span();
    double start = 0.0;
    switch (where) {
        case Placement::Append:
            start = s.length;
            break;
        case Placement::Join:
            start = s.lastStart;
            break;
        case Placement::Insert:
            start = std::isfinite(time) ? std::max(0.0, time) : 0.0;
            break;
        case Placement::Prepend:
            for (SequenceItem& item : s.items)
                item.start += span;
            s.length += span;
            break;
    }
    s.items.push_back(SequenceItem{child, start, span, nullptr, false});
    s.lastStart = start;
    s.length = std::max(s.length, start + span);
    c.parent = sequence;
    // A paused tween plays once it is inside; pausing is then up to the sequence.
    c.state.playing = true;
    // It is still in active_ until the next compaction, and the passes skip it by its parent.
    compact_ = true;
    // Kept current with each addition, so this sequence reports the right span if it is itself
    // added to another.
    r.duration = s.length;
    return true;
}

// A wait is empty time and has no item. At the start it moves all items and the last start along;
// at the end it just makes the timeline longer, so Join still refers to the last item. A wait that
// is not positive and finite changes nothing and still returns true.
bool TweenEngine::AddWait(uint32_t sequence, double seconds, bool atStart) {
    if (sequence >= records_.size() || !records_[sequence].isSequence()) return false;
    TweenRecord& r = records_[sequence];
    auto& s = std::get<SequenceTrack>(r.track);
    if (r.started || r.nested()) {
        Log::Warning("Sequence: nothing can be added once it has started or sits in another");
        return false;
    }
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return true;
    if (atStart) {
        for (SequenceItem& item : s.items)
            item.start += seconds;
        s.lastStart += seconds;
    }
    s.length += seconds;
    r.duration = s.length;
    return true;
}

// Puts a call at `time`, or at the current end when none is given; negative and non-finite times
// become 0. It also becomes the last start, so a tween joined next begins together with the call.
bool TweenEngine::AddCall(uint32_t sequence, Callback call, std::optional<double> time) {
    if (sequence >= records_.size() || !records_[sequence].isSequence()) return false;
    TweenRecord& r = records_[sequence];
    auto& s = std::get<SequenceTrack>(r.track);
    if (r.started || r.nested()) {
        Log::Warning("Sequence: nothing can be added once it has started or sits in another");
        return false;
    }
    if (!call) return true;
    double start = s.length;
    if (time) start = std::isfinite(*time) ? std::max(0.0, *time) : 0.0;
    // A call has no record of its own. The 0 is a filler index, so code that walks the items must
    // test `call` before it uses `record`.
    s.items.push_back(SequenceItem{0, start, 0.0, std::move(call), false});
    s.lastStart = start;
    s.length = std::max(s.length, start);
    r.duration = s.length;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Controls

void TweenEngine::Play(uint32_t index) {
    Busy busy(*this);
    if (!Controllable(index, "Play")) return;
    TweenRecord& r = records_[index];
    if (r.state.playing) return;
    // Both flags are set before the callback, so the next Step does not fire it again and a Pause
    // made inside the callback holds.
    r.state.playing = true;
    r.state.playFired = true;
    Fire(index, r.rare->onPlayed, r.version);
}

void TweenEngine::Pause(uint32_t index) {
    if (!Controllable(index, "Pause")) return;
    TweenRecord& r = records_[index];
    r.state.playing = false;
    // The next play counts as a new one and fires the play callback again.
    r.state.playFired = false;
}

void TweenEngine::Rewind(uint32_t index, bool includeDelay) {
    Busy busy(*this);
    if (!Controllable(index, "Rewind")) return;
    TweenRecord& r = records_[index];
    // A step of this tween may be under way further up the stack, when a callback asked for the
    // rewind. The new version makes it stop at its next check instead of writing over the state
    // set here.
    ++r.version;
    if (r.started) Advance(index, 0.0, Mode::Silent);
    if (!r.state.used || r.state.killed) return;
    // Comes after the move back, which can pass through earlier loops and set start flags again on
    // the way.
    if (r.isSequence()) ResetChildStarts(index);
    // Without the delay the clock stands right at the delay's end, so the next step already moves
    // the value.
    r.elapsed = includeDelay ? 0.0 : r.delay;
    r.state.complete = false;
    r.completedLoops = 0;
    r.state.startFired = false;
    r.state.playing = false;
    r.state.playFired = false;
}

void TweenEngine::Restart(uint32_t index, bool includeDelay) {
    Busy busy(*this);
    if (!Controllable(index, "Restart")) return;
    // Rewind leaves the tween paused, which is why Play then fires its callback even if the tween
    // was running before.
    Rewind(index, includeDelay);
    Play(index);
}

// `time` counts from the end of the delay and runs across loops. With delay 1, duration 2 and 3
// loops, a time of 3 sets the clock to 4, the middle of loop 1; times past the end stop at the end
// and complete the tween.
void TweenEngine::Goto(uint32_t index, double time, bool andPlay) {
    Busy busy(*this);
    if (!Controllable(index, "Goto")) return;
    TweenRecord& r = records_[index];
    ++r.version;
    // Starting comes first because it can set the duration, from a speed or from a sequence's
    // items, and the span below depends on it.
    if (!r.started && !Start(index)) return;
    if (!std::isfinite(time) || time < 0.0) time = 0.0;
    const double to = std::min(static_cast<double>(r.delay) + time, r.span());
    Advance(index, to, Mode::Jump);
    if (!r.state.used || r.state.killed) return;
    if (r.state.complete && r.autoKill) {
        KillRecord(index, true);
        return;
    }
    if (andPlay) {
        Play(index);
    } else {
        r.state.playing = false;
        r.state.playFired = false;
    }
}

// Takes the tween to its end with callbacks, whether it is playing, paused or not yet started. One
// that is already complete is left as it is.
void TweenEngine::Complete(uint32_t index) {
    Busy busy(*this);
    if (!Controllable(index, "Complete")) return;
    TweenRecord& r = records_[index];
    if (r.state.complete) return;
    ++r.version;
    if (!r.started && !Start(index)) return;
    if (r.loops < 0) {
        // An endless tween ends with the loop it is in.
        const double d = r.duration;
        const double t = std::max(0.0, r.elapsed - r.delay);
        const double whole = d > 0.0 ? std::floor(t / d) : 0.0;
        // With duration 2 and 5 seconds played, two loops are over and the third is running, so
        // the count becomes 3 and the end lies at 6. The tween stays finite from then on.
        r.loops = whole >= kMaxLoopIndex ? kMaxLoopIndex : static_cast<int>(whole) + 1;
    }
    Advance(index, r.span(), Mode::Play);
    if (r.state.used && !r.state.killed && r.state.complete && r.autoKill) KillRecord(index, true);
}

void TweenEngine::Kill(uint32_t index, bool complete) {
    Busy busy(*this);
    if (!Controllable(index, "Kill")) return;
    if (complete) {
        Complete(index);
        // Complete has already killed the tween when autoKill is set. With it off, or when it was
        // complete before, the kill is still to be done.
        if (!records_[index].state.used || records_[index].state.killed) return;
    }
    KillRecord(index, true);
}

bool TweenEngine::MakeFrom(uint32_t index, bool relative) {
    Busy busy(*this);
    TweenRecord& r = records_[index];
    if (!r.lifeOk()) return false;
    if (r.started) {
        Log::Warning("Tween: From() must be set before the tween starts");
        return false;
    }
    // Two flags, because failing has two causes with different messages: the track has no values
    // at all, or it refused the swap.
    bool made = false;
    bool supported = false;
    VisitAnimated(r.track, [&](auto& t) {
        supported = true;
        made = t.MakeFrom(relative);
    });
    if (!made) {
        Log::Warning(supported ? "Tween: From() needs a tween that reads its start and has not "
                                 "read it yet"
                               : "Tween: From() has no values to swap on this tween");
    }
    return made;
}

// ---------------------------------------------------------------------------------------------
// Queries

template <class Fn>
int TweenEngine::ForEachTopLevel(Fn&& fn) {
    // Calls `fn` for each live tween outside a sequence and counts those it says it acted on. The
    // length is fixed beforehand, so tweens made by a callback on the way are not touched, and the
    // state is tested at each turn because an earlier callback may have killed a later tween.
    Busy busy(*this);
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        const TweenRecord& r = records_[index];
        if (!r.state.used || r.state.killed || r.nested()) continue;
        if (fn(index, r)) ++count;
    }
    return count;
}

int TweenEngine::KillTweensOf(const void* target, bool complete) {
    // Tweens without a target must not match a null one, or this would kill them all.
    if (!target) return 0;
    return ForEachTopLevel([&](uint32_t index, const TweenRecord& r) {
        if (r.rare->target != target) return false;
        Kill(index, complete);
        return true;
    });
}

int TweenEngine::CompleteTweensOf(const void* target) {
    if (!target) return 0;
    return ForEachTopLevel([&](uint32_t index, const TweenRecord& r) {
        // Finished tweens that are kept in the pool are not counted as completed again.
        if (r.rare->target != target || r.state.complete) return false;
        Complete(index);
        return true;
    });
}

int TweenEngine::KillById(std::string_view id, bool complete) {
    // An empty id matches nothing, so tweens that were not given one are left alone.
    if (id.empty()) return 0;
    return ForEachTopLevel([&](uint32_t index, const TweenRecord& r) {
        if (r.rare->id != id) return false;
        Kill(index, complete);
        return true;
    });
}

int TweenEngine::CompleteById(std::string_view id) {
    if (id.empty()) return 0;
    return ForEachTopLevel([&](uint32_t index, const TweenRecord& r) {
        if (r.rare->id != id || r.state.complete) return false;
        Complete(index);
        return true;
    });
}

bool TweenEngine::IsTweening(const void* target, bool includePaused) const {
    if (!target) return false;
    for (const uint32_t index : active_) {
        const TweenRecord& r = records_[index];
        if (!r.state.used || r.state.killed || r.nested() || r.rare->target != target) continue;
        // A tween whose object is gone may still be listed until its next step kills it; it no
        // longer counts.
        if (!r.lifeOk() || r.state.complete) continue;
        if (r.state.playing || includePaused) return true;
    }
    return false;
}

int TweenEngine::KillAll(bool complete) {
    return ForEachTopLevel([&](uint32_t index, const TweenRecord&) {
        Kill(index, complete);
        return true;
    });
}

// Counted one by one, as active_ can still hold killed and nested records until it is compacted.
int TweenEngine::activeCount() const {
    int count = 0;
    for (const uint32_t index : active_) {
        const TweenRecord& r = records_[index];
        if (r.state.used && !r.state.killed && !r.nested()) ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Lifetimes

bool TweenEngine::CheckLife(uint32_t index) {
    // Tells Step whether to go on. Lost objects end the tween silently; after that, a link that
    // reacts to disabling is tested against the object's active state. False means the tween has
    // been dealt with and must not be advanced.
    TweenRecord& r = records_[index];
    if (!r.lifeOk()) {
        KillRecord(index, false);  // its callbacks would run on a dead object
        return false;
    }
    if (!r.rare->linkLife || r.rare->linkBehaviour == LinkBehaviour::KillOnDestroy ||
        r.rare->linkObject->activeInHierarchy()) {
        return true;
    }
    switch (r.rare->linkBehaviour) {
        case LinkBehaviour::KillOnDestroy:
        case LinkBehaviour::KillOnDisable:
            break;
        case LinkBehaviour::CompleteAndKillOnDisable:
            // Runs to the end in the normal way, so the final value is written and completion
            // callbacks fire before the kill.
            Complete(index);
            break;
        case LinkBehaviour::RewindAndKillOnDisable:
            Rewind(index, true);
            break;
    }
    // Complete kills an autoKill tween itself, and callbacks may have done so too.
    if (r.state.used && !r.state.killed) KillRecord(index, true);
    return false;
}

// Marks the record dead without emptying it, since callers up the stack may still hold a reference
// and read its flags. It is marked before anything else, so a kill from inside a callback returns
// at once.
void TweenEngine::KillRecord(uint32_t index, bool fireCallback) {
    TweenRecord& r = records_[index];
    if (!r.state.used || r.state.killed) return;
    r.state.killed = true;
    compact_ = true;
    // The version stops steps in progress, and the generation cuts off handles. When it wraps, the
    // generation skips 0.
    ++r.version;
    if (++r.generation == 0) r.generation = 1;
    pendingRelease_.push_back(index);
    if (auto* s = std::get_if<SequenceTrack>(&r.track)) {
        for (const SequenceItem& item : s->items) {
            // Nested tweens go first, so their kill callbacks run before that of the sequence.
            if (!item.call) KillRecord(item.record, fireCallback);
        }
    }
    if (fireCallback && r.rare->onKilled) {
        const Callback keep = r.rare->onKilled;
        (*keep)();
    }
}

// Runs the callback, if there is one, and reports whether the tween is still the one the caller
// was working on. On false the caller must return without touching the record further.
bool TweenEngine::Fire(uint32_t index, const Callback& callback, uint32_t version) {
    if (callback) {
        // The callback may replace itself while it runs.
        const Callback keep = callback;  // NOLINT(performance-unnecessary-copy-initialization)
        (*keep)();
    }
    return Valid(records_[index], version);
}

}  // namespace engine::detail
