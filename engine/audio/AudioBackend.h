// What plays the sound. The audio system tells a backend which voices exist and how they are
// set; the backend only makes them heard. The engine keeps the clock: a voice whose clip ends is
// stopped by the engine (StopVoice), so a backend never needs to report back.
//
// Writing one (the window's mixer, for instance):
//   - StartVoice hands the clip, the start position and every setting of the voice. The clip
//     stays valid until StopVoice for that id. Read clip->samples() on the main thread (here or
//     in PrepareClip) and keep what the mixing thread needs.
//   - Volumes given are the source's (volume x one-shot scale, 0 when muted); multiply by
//     ListenerState::volume for the master level. VoiceSpatial and AudioSpatial.h give the
//     distance fade and the stereo pan.
//   - Mix(dt) is called once a frame after everything else, on the main thread.
// Install with AudioSystem::SetBackend; voices already playing are started on the new backend.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioRolloffMode.h"
#include "engine/base/Math.h"

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;

// Where a voice sounds from and how it fades with distance.
struct VoiceSpatial {
    Vector3 position{0, 0, 0};
    float spatialBlend = 0;  // 0: flat (2D), 1: fully positional (3D)
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    friend bool operator==(const VoiceSpatial&, const VoiceSpatial&) = default;
};

struct VoiceStart {
    AudioClip* clip = nullptr;
    std::string sourceName;  // the source's object, for logs and records
    float volume = 1;        // the source's volume x one-shot scale; 0 when muted
    float pitch = 1;         // playback speed
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    float startTime = 0;  // seconds into the clip
    VoiceSpatial spatial;
};

// The active listener (its pose) and the master controls of AudioListener.
struct ListenerState {
    bool present = false;  // false: no enabled listener; positions are heard from the origin
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float volume = 1;
    bool paused = false;

    friend bool operator==(const ListenerState&, const ListenerState&) = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Before a clip is first played on this backend: a chance to decode clip.file().
    virtual void PrepareClip(AudioClip& clip) { (void)clip; }

    virtual void StartVoice(VoiceId id, const VoiceStart& start) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    virtual void SetVoicePaused(VoiceId id, bool paused) = 0;
    virtual void SetVoiceVolume(VoiceId id, float volume) = 0;
    virtual void SetVoicePitch(VoiceId id, float pitch) = 0;
    virtual void SetVoiceLoop(VoiceId id, bool loop) = 0;
    virtual void SetVoiceSpatial(VoiceId id, const VoiceSpatial& spatial) = 0;
    // When the active listener moves, changes or the master controls change.
    virtual void SetListener(const ListenerState& listener) = 0;
    // Once a frame, after every voice of the frame is set.
    virtual void Mix(float dt) = 0;
};

}  // namespace engine
