// A sound an audio source plays. Authored as an asset, in one of three forms:
//   {"type": "AudioClip", "tones": [{"frequency": 880, "duration": 0.06, "waveform": "Sine"}]}
//   {"type": "AudioClip", "file": "audio/door.wav", "length": 0.8}
//   {"type": "AudioClip", "length": 1.5}                      (silent, e.g. a placeholder)
// Tones are synthesised on first use of samples(); a file is decoded by the audio backend that
// can read it (AudioBackend::PrepareClip), which hands the samples back through SetSamples;
// without such a backend (headless) a file clip plays for its authored length. A clip of no
// length cannot play.
// The clip's name is its "name" field, else the asset's id ("Button" of "audio/Sfx.json#Button").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Tone.h"
#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip() = default;
    // Clips made in code (tests, tools). The caller keeps them alive while they play.
    static std::unique_ptr<AudioClip> FromTones(std::string name, std::vector<Tone> tones,
                                                int frequency = 22050);
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency);
    // A silent clip of a given length.
    static std::unique_ptr<AudioClip> Silent(std::string name, float length);

    // Seconds of sound at normal pitch.
    float length() const { return length_; }
    int channels() const { return channels_; }
    // Samples per second.
    int frequency() const { return frequency_; }
    // A recorded sound under the content root, for a backend that decodes files; may be empty.
    const std::string& file() const { return file_; }
    const std::vector<Tone>& tones() const { return tones_; }

    // Interleaved PCM in [-1, 1]; synthesised from the tones on first call. Empty for a file
    // that no backend has decoded and for a silent clip.
    const std::vector<float>& samples() const;
    // Replaces the sound (a backend that decoded `file`); the length follows the samples.
    void SetSamples(std::vector<float> interleaved, int channels, int frequency);

    void Reflect(Fields& f) override;
    void OnLoaded() override;

private:
    void Normalize();

    float length_ = 0;
    int channels_ = 1;
    int frequency_ = kDefaultFrequency;
    std::string file_;
    std::vector<Tone> tones_;
    mutable std::vector<float> samples_;
    mutable bool synthesised_ = false;
};

}  // namespace engine
