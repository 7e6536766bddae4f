// The window's sound: the engine's voices mixed (AudioMixer) on SDL's audio device. Clips that
// name a WAV file are decoded when first played; other files stay silent with a warning.
#pragma once

#include <SDL_audio.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "frontend/audio/AudioMixer.h"

namespace frontend {

class SdlAudioBackend final : public engine::AudioBackend {
public:
    // Opens the default output device; null (and the reason) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    ~SdlAudioBackend() override;

    void SetContentRoot(std::filesystem::path root) { root_ = std::move(root); }
    AudioMixer& mixer() { return *mixer_; }

    void PrepareClip(engine::AudioClip& clip) override;
    void StartVoice(engine::VoiceId id, const engine::VoiceStart& start) override;
    void StopVoice(engine::VoiceId id) override;
    void SetVoicePaused(engine::VoiceId id, bool paused) override;
    void SetVoiceVolume(engine::VoiceId id, float volume) override;
    void SetVoicePitch(engine::VoiceId id, float pitch) override;
    void SetVoiceLoop(engine::VoiceId id, bool loop) override;
    void SetVoiceSpatial(engine::VoiceId id, const engine::VoiceSpatial& spatial) override;
    void SetListener(const engine::ListenerState& listener) override;
    void Mix(float dt) override;

private:
    SdlAudioBackend(SDL_AudioDeviceID device, std::unique_ptr<AudioMixer> mixer);
    static void Callback(void* self, Uint8* stream, int length);
    std::shared_ptr<const ClipSamples> SamplesOf(engine::AudioClip& clip);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<AudioMixer> mixer_;
    std::filesystem::path root_;
    // Samples shared by the voices of one clip, while any of them plays.
    struct Cached {
        std::weak_ptr<const ClipSamples> samples;
        const float* data = nullptr;
        size_t size = 0;
    };
    std::map<const engine::AudioClip*, Cached> clips_;
    std::set<std::string> warned_;
};

// Decodes a WAV file into interleaved floats; false (with the reason) when it cannot.
bool DecodeWav(const std::filesystem::path& path, std::vector<float>& samples, int& channels,
               int& frequency, std::string* error);

}  // namespace frontend
