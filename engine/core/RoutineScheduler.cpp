/*
 * Drives coroutines through a list of RoutineState records. Start runs a routine to its first
 * wait, where the awaiter calls BeginWait to record what it waits for; a later pass finds it Due,
 * and Resume continues the innermost coroutine. Ended or stopped routines go through Finish, which
 * destroys the frames but leaves a dead record in states_. Compact erases dead records only when
 * no pass is looping over the list, so a pass can keep its indexes and references.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {

namespace {
enum Pass { kFixedPass, kFramePass, kEndOfFramePass };
}

// A nested routine hands control straight to the one awaiting it. The outermost only sets done and
// returns a no-op handle, so control goes back to Resume, which destroys the frame once it has
// stopped executing.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = handle_.promise();
    // The whole chain shares one record and id. If A awaits B, current moves from A to B, and back
    // to A when B ends.
    inner.state = outer.promise().state;
    inner.continuation = outer;
    if (inner.state) inner.state->current = handle_;
    return handle_;
}

namespace detail {

void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
    RoutineState* state = h.promise().state;
    if (!state || !state->scheduler) return;
    state->current = h;
    state->scheduler->BeginWait(*state, kind, seconds, std::move(predicate));
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner && (!owner->alive() || !owner->gameObject()->activeInHierarchy())) {
        Log::Warning("Routine couldn't be started because the game object '" + owner->name() +
                     "' is inactive");
        return {};
    }
    auto state = std::make_unique<detail::RoutineState>();
    state->scheduler = this;
    state->id = ++lastId_;
    state->owner = owner;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    detail::RoutineState& s = *state;
    // Listed before the first Resume, so code inside the routine can already stop it by its id. A
    // routine without waits is finished when Start returns.
    states_.push_back(std::move(state));
    if (owner) ++owner->routineCount_;
    const RoutineHandle handle{s.id};
    Resume(s);
    return handle;
}

void RoutineScheduler::Resume(detail::RoutineState& s) {
    // Cleared first, because the resumed code records its next wait in these fields before
    // resume() returns.
    s.wait = detail::WaitKind::None;
    s.predicate = nullptr;
    s.running = true;
    runningStack_.push_back(s.id);
    s.current.resume();
    runningStack_.pop_back();
    s.running = false;
    if (s.done || s.stopRequested) Finish(s);
}

void RoutineScheduler::Finish(detail::RoutineState& s) {
    if (s.dead) return;
    // Set before the frame is destroyed, so a Stop made by a destructor in that frame returns at
    // once.
    s.dead = true;
    needsCompact_ = true;
    // The owner is dereferenced here, so it must exist until its last routine is finished.
    if (s.owner) --s.owner->routineCount_;
    // Destroying the outermost frame destroys the nested routines it awaits.
    auto root = std::exchange(s.root, {});
    s.predicate = nullptr;
    if (root) root.destroy();
}

void RoutineScheduler::RequestStop(detail::RoutineState& s) {
    if (s.dead) return;
    s.stopRequested = true;
    // A frame must not be destroyed while it executes; Resume finishes a running routine after it
    // suspends.
    if (!s.running) Finish(s);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->id == handle.id) {
            RequestStop(*states_[i]);
            return;
        }
    }
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    // Finish runs destructors of frame locals, which may append routines, so the loop uses an
    // index and rereads the size.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->owner == owner) RequestStop(*states_[i]);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& s : states_) {
        if (s->id == handle.id) return !s->dead && !s->stopRequested;
    }
    return false;
}

RoutineHandle RoutineScheduler::Current() const {
    // If A starts B, the stack is [A, B]: B is current until it suspends, then A again.
    return runningStack_.empty() ? RoutineHandle{} : RoutineHandle{runningStack_.back()};
}

std::size_t RoutineScheduler::count() const {
    return std::size_t(std::count_if(states_.begin(), states_.end(),
                                     [](const auto& s) { return !s->dead && !s->stopRequested; }));
}

void RoutineScheduler::BeginWait(detail::RoutineState& s, detail::WaitKind kind, double seconds,
                                 std::function<bool()> predicate) {
    const TimeState& t = world_.time();
    s.wait = kind;
    s.frame = t.frameCount;
    s.seq = ++lastSeq_;
    s.predicate = std::move(predicate);
    // Deadlines are absolute: 2.5 seconds begun at time 10 end at 12.5.
    if (kind == detail::WaitKind::GameTime) s.until = t.time + seconds;
    if (kind == detail::WaitKind::RealTime) s.until = t.unscaledTime + seconds;
}

bool RoutineScheduler::Due(const detail::RoutineState& s, int pass, std::uint64_t passSeq) const {
    if (s.dead || s.running || s.stopRequested) return false;
    const TimeState& t = world_.time();
    using detail::WaitKind;
    switch (pass) {
        case kFixedPass:
            return s.wait == WaitKind::FixedUpdate && s.seq < passSeq;
        case kEndOfFramePass:
            return s.wait == WaitKind::EndOfFrame && s.seq < passSeq;
        default:
            break;
    }
    // Frame waits are looked at from the frame after the one they began in.
    if (s.frame >= t.frameCount) return false;
    switch (s.wait) {
        case WaitKind::GameTime:
            // With the frame check above, a wait of 0 seconds begun in frame 5 goes on in frame 6.
            return t.time >= s.until;
        case WaitKind::RealTime:
            return t.unscaledTime >= s.until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !s.predicate || s.predicate();
        case WaitKind::While:
            return !s.predicate || !s.predicate();
        default:
            return false;
    }
}

void RoutineScheduler::RunPass(int pass) {
    // Waits begun during the pass are numbered passSeq or higher. With lastSeq_ at 7, passSeq is
    // 8: fixed-step and end-of-frame waits numbered 7 can be due, those numbered 8 cannot.
    const std::uint64_t passSeq = lastSeq_ + 1;
    ++passDepth_;
    // Routines started during the pass are appended and never due in it.
    for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
        detail::RoutineState& s = *states_[i];
        if (Due(s, pass, passSeq)) Resume(s);
    }
    --passDepth_;
    if (passDepth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::RunFixed() {
    RunPass(kFixedPass);
}
void RoutineScheduler::RunFrame() {
    RunPass(kFramePass);
}
void RoutineScheduler::RunEndOfFrame() {
    RunPass(kEndOfFramePass);
}

void RoutineScheduler::Compact() {
    // remove_if keeps the order of the rest, so later passes still visit routines in the order
    // they were started.
    states_.erase(
        std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->dead; }),
        states_.end());
    needsCompact_ = false;
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        detail::RoutineState& s = *states_[i];
        if (s.running) continue;  // cannot happen outside a resume
        Finish(s);
    }
    if (passDepth_ == 0) Compact();
}

}  // namespace engine
