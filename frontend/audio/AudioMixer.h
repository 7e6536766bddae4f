// Mixes the engine's voices into interleaved stereo float samples: each voice resampled to the
// output rate at its pitch, looped or ended at its clip's end, at its volume times the master
// volume, faded and panned by its 3D settings. Thread-safe: the main thread sets voices while
// the audio device's thread renders.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSpatial.h"

namespace frontend {

// A clip's sound as the mixer reads it; shared by every voice that plays the clip.
struct ClipSamples {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    int frequency = 44100;
    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
};

class AudioMixer {
public:
    explicit AudioMixer(int outputRate);

    int outputRate() const { return rate_; }

    void Start(engine::VoiceId id, std::shared_ptr<const ClipSamples> clip,
               const engine::VoiceStart& start);
    void Stop(engine::VoiceId id);
    void SetPaused(engine::VoiceId id, bool paused);
    void SetVolume(engine::VoiceId id, float volume);
    void SetPitch(engine::VoiceId id, float pitch);
    void SetLoop(engine::VoiceId id, bool loop);
    void SetSpatial(engine::VoiceId id, const engine::VoiceSpatial& spatial);
    void SetListener(const engine::ListenerState& listener);

    // Writes `frames` stereo frames (2 x frames floats), replacing what was there.
    void Render(float* out, int frames);

    size_t voiceCount() const;
    // Voices that still make sound (not paused, not past their end).
    size_t soundingCount() const;

private:
    struct Voice {
        std::shared_ptr<const ClipSamples> clip;
        double position = 0;  // in clip frames
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        engine::VoiceSpatial spatial;
        engine::StereoGains gains;
    };
    void UpdateGains(Voice& v) const;

    int rate_;
    mutable std::mutex mutex_;
    std::map<engine::VoiceId, Voice> voices_;
    engine::ListenerState listener_;
};

}  // namespace frontend
