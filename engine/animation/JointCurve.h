// A clip's curve on one joint: the joint's local rotation over the clip, as offsets from the
// pose the joint was authored in. The animator poses the joints its clips name.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Fields;

// The joint's rotation at a normalised time (0 = start, 1 = end of one loop), Euler degrees
// applied over the joint's authored rotation.
struct JointKey {
    float time = 0;
    Vector3 rotation{};

    void Reflect(Fields& f);
};

struct JointCurve {
    std::string joint;  // path below the animated object: "Hips/HipL/KneeL"
    std::vector<JointKey> keys;

    void Reflect(Fields& f);

    // The offset at normalised time t. Before the first key and after the last the nearest key
    // holds; between two keys the rotation eases in and out, so a swing authored as its
    // extremes moves like a pendulum. Keys need not be sorted. No keys: identity.
    Quaternion Sample(float t) const;
};

}  // namespace engine
