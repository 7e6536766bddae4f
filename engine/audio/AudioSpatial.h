// The distance fade and stereo pan of a voice, for backends that mix.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

struct StereoGains {
    float left = 1;
    float right = 1;
};

struct AudioSpatial {
    // The fade at `distance` (1 inside minDistance).
    static float Attenuation(float distance, float minDistance, float maxDistance,
                             AudioRolloffMode mode);
    // -1 fully left .. 1 fully right, from where the voice is around the listener.
    static float Pan(const VoiceSpatial& voice, const ListenerState& listener);
    // Both channels of a voice: flat at spatialBlend 0, faded and panned at 1 (a balance
    // pan: never above 1), and a blend between. The voice's own volume and the master volume are
    // not included.
    static StereoGains Gains(const VoiceSpatial& voice, const ListenerState& listener);
};

}  // namespace engine
