// An animation clip as the animator sees it: a length, a loop flag, named events and the
// curves that pose the animated object's joints.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/JointCurve.h"
#include "engine/base/EnumNames.h"

namespace engine {

class Fields;

enum class AnimationEventArg { None, Bool, Int, Float, String };
LUMORA_ENUM(AnimationEventArg, None, Bool, Int, Float, String)

// A call made by the clip at a normalised time (0 = start, 1 = end of one loop) to an operation
// of the animated object's components, with at most one constant argument.
struct AnimationEvent {
    float time = 0;
    std::string function;
    AnimationEventArg argType = AnimationEventArg::None;
    bool boolArg = false;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;

    void Reflect(Fields& f);
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<JointCurve> curves;

    void Reflect(Fields& f);

    // Where the curves are read at a normalised play time: looping clips wrap into [0, 1),
    // others hold at their ends.
    float PoseTime(float normalizedTime) const;

    // Length used for timing: a clip of zero, negative or non-finite length counts as one frame
    // at 60 Hz, so normalised time always advances and an empty clip still ends.
    float EffectiveLength() const;

    // Appends to `out`, in the order they are passed, the events passed when normalised time
    // goes from `from` to `to` (either direction). `includeFrom` also takes an event lying
    // exactly on `from` (the first update of a clip played from its start). Looping clips fire
    // their events once per loop; others only inside [0, 1].
    void CollectEventsPassed(float from, float to, bool includeFrom,
                             std::vector<const AnimationEvent*>& out) const;
};

}  // namespace engine
