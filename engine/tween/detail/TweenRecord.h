// One tween, delayed call or sequence as the engine keeps it. Records are pooled: a killed record
// goes back to the pool and its generation moves on, so old handles read dead.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/TweenTracks.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

inline constexpr uint32_t kNoRecord = std::numeric_limits<uint32_t>::max();

// Aligned so the two lines a running value tween reads each frame are whole lines.
struct alignas(64) TweenRecord {
    // The first line is all a frame reads of a running tween with no callbacks, target or link
    // (the flags, the clock and the ease); the second holds its value track's setter and ends.
    uint32_t parent = kNoRecord;  // the sequence it plays in
    // What a frame asks of every tween before it moves it, together so it is read as one word
    // (TweenEngine's PlaysOn).
    struct State {
        bool used = false;
        bool killed = false;
        bool playing = true;
        bool complete = false;
        bool playFired = false;   // the play callback ran since it last began playing
        bool startFired = false;  // the start callback ran for this play-through (so started)
        bool hasLife = false;     // targetLife or linkLife is set (SetLives keeps it)
        bool sequence = false;    // `track` is a SequenceTrack
    } state;
    bool started = false;  // start values read
    bool autoKill = true;
    bool unscaled = false;
    bool fixedStep = false;  // moved by the fixed steps instead of once a frame
    bool hasCurve = false;
    // Kept beside the flags so a frame needs no other line to know them: what `track` holds
    // (its index), whether there are update and loop callbacks (rare->onUpdated, onLoopDone).
    uint8_t trackKind = 0;
    bool hasOnUpdated = false;
    bool hasOnLoopDone = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    int completedLoops = 0;
    float delay = 0.0f;
    double duration = 0.0;  // one loop; the speed until a speed-based tween starts
    double elapsed = 0.0;   // seconds since it began, delay included
    // Only shaped eases (Back, Elastic, Flash) use them; the others ignore them.
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0.0f;

    Track track;  // a value track's setter and ends lead it

    // Pool bookkeeping: read by handles and by a frame's full step, not by its plain one.
    uint32_t generation = 1;
    uint32_t version = 0;  // moves on with every jump of the clock from outside
    // Read when it starts.
    bool relative = false;
    bool speedBased = false;

    // What a frame seldom reads, apart so the records a frame walks stay small.
    struct Rare {
        LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
        std::shared_ptr<ObjectLife> targetLife;  // when the target is an engine object
        std::shared_ptr<ObjectLife> linkLife;
        GameObject* linkObject = nullptr;  // valid while linkLife holds it
        Callback onUpdated, onLoopDone, onCompleted;
        Callback onStarted, onPlayed, onKilled;
        std::string id;
        const void* target = nullptr;
        AnimationCurve curve;
    };
    std::unique_ptr<Rare> rare = std::make_unique<Rare>();

    void SetLives(std::shared_ptr<ObjectLife> target, std::shared_ptr<ObjectLife> link) {
        rare->targetLife = std::move(target);
        rare->linkLife = std::move(link);
        state.hasLife = rare->targetLife || rare->linkLife;
    }
    bool isSequence() const { return state.sequence; }
    bool nested() const { return parent != kNoRecord; }
    // Total length: delay plus every loop (infinite for endless loops).
    double span() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(delay) + duration * loops;
    }
    bool lifeOk() const {
        return !state.hasLife || ((!rare->targetLife || rare->targetLife->object) &&
                                  (!rare->linkLife || rare->linkLife->object));
    }
};

}  // namespace engine::detail
