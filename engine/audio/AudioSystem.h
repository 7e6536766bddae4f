// The audio state of a world: the enabled sources and listeners, the master volume and pause
// of AudioListener, and the backend that makes it heard. Once a frame (at the end of the frame)
// it moves every voice on by the frame's real time, sends the listener's pose and calls the
// backend's Mix. Without an installed backend it uses its own NullAudioBackend, which records.
#pragma once

#include <set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class World;

class AudioSystem final : public System {
public:
    AudioSystem() = default;

    // The audio state of a world, made on first use.
    static AudioSystem& Of(World& world);
    // Of the current world; null when no world runs.
    static AudioSystem* Current();

    // The backend in use: the installed one, else the recording null backend.
    AudioBackend& backend() { return backend_ ? *backend_ : null_; }
    NullAudioBackend& nullBackend() { return null_; }
    // Installs a backend (not owned; it must outlive the world or be removed with nullptr
    // first). Voices that play go on on the new backend from where they are.
    void SetBackend(AudioBackend* backend);

    // Master volume (0..1) and pause of every source.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    // The enabled listener heard through: the first one enabled of those still enabled.
    AudioListener* activeListener() const;
    ListenerState listenerState() const;
    // Enabled sources, in the order they were enabled.
    const std::vector<AudioSource*>& sources() const { return sources_; }

    VoiceId NextVoiceId() { return ++lastVoice_; }
    // Lets the backend prepare a clip once before its first play.
    void Prepare(AudioClip& clip);

    static constexpr SystemSlot kSlot = SystemSlot::Audio;

    void OnStage(FrameStage stage, World& world) override;

    // From the components' enable and disable hooks.
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Add(AudioListener* listener);
    void Remove(AudioListener* listener);

private:
    void SendListener(bool force);

    NullAudioBackend null_;
    AudioBackend* backend_ = nullptr;
    float volume_ = 1;
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<AudioSource*> walk_;
    std::set<int> prepared_;  // instance ids of clips the backend has prepared
    ListenerState sent_;
    bool listenerSent_ = false;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
