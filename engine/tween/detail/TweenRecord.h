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

struct TweenRecord {
    // What every frame reads comes first, so a running tween touches few cache lines.

    // Pool bookkeeping and play state.
    uint32_t generation = 1;
    uint32_t parent = kNoRecord;  // the sequence it plays in
    uint32_t version = 0;         // moves on with every jump of the clock from outside
    bool used = false;
    bool killed = false;
    bool playing = true;
    bool playFired = false;   // the play callback ran since it last began playing
    bool started = false;     // start values read
    bool startFired = false;  // the start callback ran for this play-through
    bool complete = false;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    bool hasCurve = false;
    LoopType loopType = LoopType::Restart;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    int completedLoops = 0;
    float delay = 0.0f;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0.0f;
    double duration = 0.0;  // one loop; the speed until a speed-based tween starts
    double elapsed = 0.0;   // seconds since it began, delay included

    // What it lives by.
    std::shared_ptr<ObjectLife> targetLife;  // when the target is an engine object
    std::shared_ptr<ObjectLife> linkLife;
    GameObject* linkObject = nullptr;  // valid while linkLife holds it

    Callback onUpdated, onLoopDone, onCompleted;

    Track track;

    // Read now and then.
    Callback onStarted, onPlayed, onKilled;
    std::string id;
    const void* target = nullptr;
    AnimationCurve curve;

    bool isSequence() const { return std::holds_alternative<SequenceTrack>(track); }
    bool nested() const { return parent != kNoRecord; }
    // Total length: delay plus every loop (infinite for endless loops).
    double span() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(delay) + duration * loops;
    }
    bool lifeOk() const {
        return (!targetLife || targetLife->object) && (!linkLife || linkLife->object);
    }
};

}  // namespace engine::detail
