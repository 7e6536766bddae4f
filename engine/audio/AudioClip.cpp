/*
 * Holds a sound as raw samples, as tones to be synthesised, or as a bare length of silence. The
 * factories and OnLoaded settle the format and length up front, while tones become samples only
 * when samples() is first called. Loaded fields are written unchecked, so Normalize has to run
 * after them to repair bad values.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/ToneSynth.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::FromTones(std::string name, std::vector<Tone> tones,
                                                int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->tones_ = std::move(tones);
    clip->frequency_ = frequency;
    clip->Normalize();
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    // If the format is refused, the caller still gets a named clip, with its default format and no
    // samples.
    clip->SetSamples(std::move(samples), channels, frequency);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Silent(std::string name, float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->length_ = length;
    clip->Normalize();
    return clip;
}

const std::vector<float>& AudioClip::samples() const {
    if (!synthesised_ && samples_.empty() && !tones_.empty()) {
        samples_ = SynthesizeTones(tones_, frequency_);
    }
    // Set even when nothing was synthesised, so later calls return at once. This const method
    // fills the cache, so a first call must not overlap with another thread's.
    synthesised_ = true;
    return samples_;
}

void AudioClip::SetSamples(std::vector<float> interleaved, int channels, int frequency) {
    // Checked before anything is moved or divided, so a refused call leaves the clip as it was.
    if (channels < 1 || frequency <= 0) {
        Log::Error("AudioClip '" + name() + "': samples need at least one channel and a positive " +
                   "frequency (got " + std::to_string(channels) + ", " + std::to_string(frequency) +
                   "); kept the old sound");
        return;
    }
    samples_ = std::move(interleaved);
    synthesised_ = true;
    channels_ = channels;
    frequency_ = frequency;
    // Samples are interleaved, so 88200 values in 2 channels at 44100 last 1 second. The integer
    // division drops an incomplete last frame.
    length_ = float(double(samples_.size() / std::size_t(channels_)) / frequency_);
}

void AudioClip::Reflect(Fields& f) {
    f.Property(
        "name", [this] { return name(); }, [this](std::string n) { SetName(std::move(n)); });
    f("length", length_)("channels", channels_)("frequency", frequency_)("file", file_)("tones",
                                                                                        tones_);
}

void AudioClip::OnLoaded() {
    if (name().empty()) {
        const std::string& p = path();
        const std::size_t hash = p.rfind('#');
        // An unnamed clip takes the part of its path after the last '#', so "sounds#beep" gives
        // "beep", or the whole path when there is none. This comes before Normalize so that its
        // warnings can name the clip.
        SetName(hash == std::string::npos ? p : p.substr(hash + 1));
    }
    Normalize();
}

void AudioClip::Normalize() {
    if (frequency_ <= 0) {
        Log::Warning("AudioClip '" + name() + "': frequency " + std::to_string(frequency_) +
                     " is not positive; using " + std::to_string(kDefaultFrequency));
        frequency_ = kDefaultFrequency;
    }
    if (channels_ < 1) {
        Log::Warning("AudioClip '" + name() + "': " + std::to_string(channels_) +
                     " channels; using 1");
        channels_ = 1;
    }
    // Tones are synthesised in mono, and their length is what they add up to.
    if (!tones_.empty()) {
        channels_ = 1;
        length_ = TonesDuration(tones_);
    }
    // Comes last so that it also covers a length summed from tones; NaN, infinity and negatives
    // all become 0.
    if (!std::isfinite(length_) || length_ < 0) {
        Log::Warning("AudioClip '" + name() + "': length is not a positive number; using 0");
        length_ = 0;
    }
}

LUMORA_REGISTER_ASSET(AudioClip);

}  // namespace engine
