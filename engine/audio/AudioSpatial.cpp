/*
 * Works out left and right gains from a voice's spatial settings and the listener's pose, without
 * keeping any state. Gains multiplies the distance fade by the pan, then blends the result with
 * flat sound.
 */
#include "engine/audio/AudioSpatial.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

float AudioSpatial::Attenuation(float distance, float minDistance, float maxDistance,
                                AudioRolloffMode mode) {
    // The floor keeps lo above 0 for the divisions below.
    const float lo = std::max(minDistance, 1e-4f);
    const float hi = std::max(maxDistance, lo);
    if (!(distance > lo)) return 1;
    switch (mode) {
        case AudioRolloffMode::Linear:
            return hi > lo ? Mathf::Clamp01(1 - (distance - lo) / (hi - lo)) : 0;
        case AudioRolloffMode::Logarithmic:
            // With minimum 1 and maximum 500, distance 4 gives 0.25, and anything past 500 stays
            // at 0.002.
            return lo / std::min(distance, hi);
    }
    return 1;
}

float AudioSpatial::Pan(const VoiceSpatial& voice, const ListenerState& listener) {
    const Vector3 offset = voice.position - listener.position;
    const float length = glm::length(offset);
    // A voice at the listener's own position has no direction, so it is centred instead of divided
    // by zero.
    if (!(length > 1e-5f)) return 0;
    const Vector3 right = listener.rotation * Vector3(1, 0, 0);
    return Mathf::Clamp(glm::dot(right, offset / length), -1.0f, 1.0f);
}

StereoGains AudioSpatial::Gains(const VoiceSpatial& voice, const ListenerState& listener) {
    const float blend = Mathf::Clamp01(voice.spatialBlend);
    if (blend <= 0) return {};
    const float distance = glm::length(voice.position - listener.position);
    const float fade =
        Attenuation(distance, voice.minDistance, voice.maxDistance, voice.rolloffMode);
    // Balance pan: centred sounds keep both sides whole, a sound to the right fades the left.
    const float pan = Pan(voice, listener);
    // Pan 0.5 and fade 0.8 give left 0.4 and right 0.8.
    const float left3D = std::min(1.0f, 1 - pan) * fade;
    const float right3D = std::min(1.0f, 1 + pan) * fade;
    return {Mathf::Lerp(1, left3D, blend), Mathf::Lerp(1, right3D, blend)};
}

}  // namespace engine
