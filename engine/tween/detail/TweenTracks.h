// What a tween animates: each track reads its start when the tween starts and writes the value
// for an eased fraction. Tracks never touch the clock; the engine drives them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/detail/ValueOps.h"

namespace engine::detail {

using Callback = std::shared_ptr<const std::function<void()>>;

// A value reached through a getter and a setter: start -> end, blended by the ease.
template <class T>
struct ValueTrack {
    using Ops = ValueOps<T>;

    // What every frame reads comes first.
    std::function<void(const T&)> set;
    T start{};
    T end{};
    bool captured = false;
    T given{};  // the end asked for (an offset when relative)
    std::function<T()> get;
    // When set, the end is worked out from the start at start time (look-at).
    std::function<T(const T&)> resolveEnd;

    void Capture(bool relative) {
        if (captured) return;
        start = get ? get() : T{};
        if (resolveEnd) {
            end = resolveEnd(start);
        } else {
            end = relative ? Ops::Add(start, given) : given;
        }
        captured = true;
    }
    // Runs from the end asked for back to the current value; shows the start at once.
    bool MakeFrom(bool relative) {
        if (captured || !get || resolveEnd) return false;
        const T current = get();
        start = relative ? Ops::Add(current, given) : given;
        end = current;
        captured = true;
        if (set) set(start);
        return true;
    }
    float Distance() const { return Ops::Distance(start, end); }
    void Apply(float e, float /*p*/, int loops) const {
        if (!set) return;
        T v = e == 1.0f ? end : e == 0.0f ? start : Ops::Blend(start, end, e);
        if (loops != 0) v = Ops::Offset(v, Ops::Delta(start, end), loops);
        set(v);
    }
    // Moves start and end on by whole runs (incremental loops of a sequence).
    void Shift(int runs) {
        if (!captured) return;
        const T delta = Ops::Delta(start, end);
        start = Ops::Offset(start, delta, runs);
        end = Ops::Offset(end, delta, runs);
    }
};

// A position that travels to the end while hopping `jumps` times `power` high.
struct JumpTrack {
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    Vector3 given{};
    Vector3 start{};
    Vector3 end{};
    float power = 0.0f;
    int jumps = 1;
    bool captured = false;

    void Capture(bool relative);
    bool MakeFrom(bool) { return false; }
    float Distance() const { return glm::length(end - start); }
    // The hops follow the plain time `p` (an even arc whatever the ease); the travel follows
    // the eased fraction `e`.
    void Apply(float e, float p, int loops) const;
    void Shift(int runs);
};

// A kick away from the start that swings back and forth, dying down to rest at the start.
struct PunchTrack {
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    Vector3 punch{};
    Vector3 start{};
    int vibrato = 10;         // half-swings over the tween
    float elasticity = 1.0f;  // 0: never passes the start; 1: swings as far back as forward
    bool captured = false;

    void Capture(bool);
    bool MakeFrom(bool) { return false; }
    float Distance() const { return glm::length(punch); }
    void Apply(float e, float p, int loops) const;
    void Shift(int) {}
};

// Random jolts around the start, ending at rest on it.
struct ShakeTrack {
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    Vector3 strength{};
    Vector3 start{};
    int vibrato = 10;          // jolts over the tween
    float randomness = 90.0f;  // degrees a jolt may stray from straight back
    bool fadeOut = true;       // jolts shrink toward the end
    uint64_t seed = 0;         // picked by the engine when the tween starts
    bool captured = false;

    void Capture(bool);
    bool MakeFrom(bool) { return false; }
    float Distance() const { return glm::length(strength); }
    void Apply(float e, float p, int loops) const;
    void Shift(int) {}
    Vector3 Offset(int node) const;
};

// A delayed call: nothing to animate, one call when the time is up.
struct CallTrack {
    Callback call;
};

// A timeline of nested tweens and calls.
struct SequenceItem {
    uint32_t record = 0;  // the nested tween; unused for calls
    double start = 0.0;
    double span = 0.0;   // the nested tween's delay plus all its loops
    Callback call;       // set for a call
    bool muted = false;  // its target went away: skipped from then on
};

struct SequenceTrack {
    std::vector<SequenceItem> items;  // sorted by start (stable) once the sequence starts
    std::vector<double> marks;        // every item start and end, sorted, once it starts
    double length = 0.0;              // appended tweens and waits so far
    double lastStart = 0.0;           // where the most recent item begins (for joins)
    double cursor = 0.0;              // the time the nested tweens stand at
    int loop = 0;                     // the loop the cursor is in
    bool fresh = true;                // calls at the cursor have not fired yet
    bool locked = false;
};

using Track =
    std::variant<std::monostate, ValueTrack<float>, ValueTrack<int>, ValueTrack<int64_t>,
                 ValueTrack<Vector2>, ValueTrack<Vector3>, ValueTrack<Quaternion>,
                 ValueTrack<Color>, JumpTrack, PunchTrack, ShakeTrack, CallTrack, SequenceTrack>;

}  // namespace engine::detail
