/*
 * Samples a joint's rotation offset from keys in whatever order they are listed, and names the key
 * and curve fields for Fields.
 */
#include "engine/animation/JointCurve.h"

#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

void JointKey::Reflect(Fields& f) {
    f("time", time)("rotation", rotation);
}

void JointCurve::Reflect(Fields& f) {
    f("joint", joint)("keys", keys);
}

Quaternion JointCurve::Sample(float t) const {
    if (keys.empty()) return QuaternionMath::identity();
    if (!std::isfinite(t)) t = 0;
    const JointKey* before = nullptr;
    const JointKey* after = nullptr;
    for (const JointKey& k : keys) {
        // Where keys share a time, the last listed leads out of it and the first listed leads into
        // it.
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time >= t && (!after || k.time < after->time)) after = &k;
    }
    if (!before) before = after;
    if (!after) after = before;
    const Quaternion a = QuaternionMath::Euler(before->rotation);
    if (before == after || after->time <= before->time) return a;
    float u = (t - before->time) / (after->time - before->time);
    // Smoothstep: u = 0.25 becomes 0.15625, so the rotation slows to a stop at each key.
    u = u * u * (3 - 2 * u);
    return QuaternionMath::Slerp(a, QuaternionMath::Euler(after->rotation), u);
}

}  // namespace engine
