// The tween engine of one world: a pool of records, the per-frame update, the clock of every
// tween and sequence, and the queries by target and id. Handles reach it through TweenRef.
//
// Callbacks may create, kill, complete or restart any tween, this one included: records are only
// returned to the pool once no engine call is running, and every step re-checks its record after
// each callback.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/tween/detail/ChunkedArray.h"
#include "engine/tween/detail/TweenRecord.h"
#include "engine/tween/detail/TweenRef.h"

namespace engine::detail {

struct TweenDefaults {
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
};

// Where a nested tween goes in a sequence.
enum class Placement { Append, Join, Insert, Prepend };

class TweenEngine : public std::enable_shared_from_this<TweenEngine> {
public:
    TweenEngine() = default;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // A new top-level record with the current defaults, playing.
    TweenRef Create(Track track, float duration);
    TweenRef CreateSequence();
    // The live record a handle names, or null.
    TweenRecord* Find(const TweenRef& ref);
    const TweenRecord* Find(const TweenRef& ref) const;

    // One frame: game-time tweens move by `deltaTime`, unscaled ones by `unscaledDeltaTime`;
    // fixed-step tweens stay.
    void Update(float deltaTime, float unscaledDeltaTime);
    // One fixed step: only fixed-step tweens move, by `fixedDeltaTime`.
    void UpdateFixed(float fixedDeltaTime);

    // Controls of a top-level record (a nested one is run by its sequence and refuses).
    void Play(uint32_t index);
    void Pause(uint32_t index);
    void Restart(uint32_t index, bool includeDelay);
    void Rewind(uint32_t index, bool includeDelay);
    void Goto(uint32_t index, double time, bool andPlay);
    void Complete(uint32_t index);
    void Kill(uint32_t index, bool complete);
    bool MakeFrom(uint32_t index, bool relative);

    // Building a sequence (refused once it has started or is nested itself).
    bool AddChild(uint32_t sequence, uint32_t child, Placement where, double time = 0.0);
    bool AddWait(uint32_t sequence, double seconds, bool atStart);
    bool AddCall(uint32_t sequence, Callback call, std::optional<double> time);

    // Queries over top-level tweens.
    int KillTweensOf(const void* target, bool complete);
    int CompleteTweensOf(const void* target);
    int KillById(std::string_view id, bool complete);
    int CompleteById(std::string_view id);
    bool IsTweening(const void* target, bool includePaused) const;
    int KillAll(bool complete);
    int activeCount() const;

    TweenDefaults& defaults() { return defaults_; }

private:
    enum class Mode {
        Play,    // every callback
        Jump,    // only completion
        Silent,  // none
    };

    // Keeps records out of the pool while an engine call (and its callbacks) runs.
    class Busy {
    public:
        explicit Busy(TweenEngine& engine) : engine_(engine) { ++engine_.busy_; }
        ~Busy() {
            if (--engine_.busy_ == 0) engine_.Flush();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenEngine& engine_;
    };

    uint32_t Allocate();
    void Flush();
    bool Controllable(uint32_t index, const char* what);
    template <class Fn>
    int ForEachTopLevel(Fn&& fn);

    // Frame: the pass over the tweens of one kind of step (fixed or not).
    void UpdatePass(bool fixed, float deltaTime, float unscaledDeltaTime);
    // Frame: one tween's full step, for whatever the plain step within a loop does not cover.
    [[gnu::noinline]] void Step(uint32_t index, float step);
    void KillIfComplete(uint32_t index);

    // Clock.
    void Advance(uint32_t index, double to, Mode mode);
    void AdvanceValue(uint32_t index, TweenRecord& r, double to, Mode mode, uint32_t version);
    void PlayOn(uint32_t index, TweenRecord& r, double to);
    bool Start(uint32_t index);
    void Locate(const TweenRecord& r, double t, bool atEnd, int& loop, double& local,
                bool& done) const;
    float EaseAt(const TweenRecord& r, double time, double duration) const;
    void ApplyAt(TweenRecord& r, double time, int offsetLoops);
    void Finish(uint32_t index, bool done, Mode mode, uint32_t version);

    // Sequences.
    void AdvanceSequence(uint32_t index, double t, bool atEnd, Mode mode, uint32_t version);
    bool Sweep(uint32_t index, double to, Mode mode, uint32_t version);
    bool EnterLoop(uint32_t index, bool forward, uint32_t version);
    void ShiftChildren(uint32_t index, int runs);
    void ResetChildStarts(uint32_t index);
    void Lock(TweenRecord& sequence);

    // Lifetimes.
    bool CheckLife(uint32_t index);
    void KillRecord(uint32_t index, bool fireCallback);
    bool Fire(uint32_t index, const Callback& callback, uint32_t version);
    bool Valid(const TweenRecord& r, uint32_t version) const {
        return r.state.used && !r.state.killed && r.version == version && r.lifeOk();
    }

    ChunkedArray<TweenRecord> records_;  // keep their address as it grows; walked in order
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // top-level records, in creation order
    std::vector<uint32_t> pendingRelease_;
    int busy_ = 0;
    bool flushing_ = false;
    bool compact_ = false;  // active_ holds killed or nested records
    TweenDefaults defaults_;
    RandomGenerator random_{0x7EE7};  // shakes; apart from the game's generator
};

}  // namespace engine::detail
