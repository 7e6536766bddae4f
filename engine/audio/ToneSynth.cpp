/*
 * Walks the tones in order, turning each into a whole number of samples appended to a single
 * buffer. Frequency, duration and volume are made finite and limited first, so a NaN ends up as
 * silence or as no samples at all. The phase restarts with each tone, while the noise state
 * carries on through the clip.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

constexpr float kFadeSeconds = 0.005f;

float Clean(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

float WaveAt(Waveform waveform, double phase, std::uint32_t& noise) {
    // `phase` is in cycles, [0, 1).
    switch (waveform) {
        case Waveform::Sine:
            return float(std::sin(2 * std::numbers::pi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Waveform::Sawtooth:
            return float(2 * phase - 1);
        case Waveform::Noise:
            // The state wraps modulo 2^32. Its top 24 bits fit a float exactly and map to [-1, 1).
            noise = noise * 1664525u + 1013904223u;
            return float(noise >> 8) / float(1u << 23) - 1.0f;
    }
    return 0;
}

}  // namespace

float TonesDuration(const std::vector<Tone>& tones) {
    float total = 0;
    for (const Tone& tone : tones)
        total += std::max(0.0f, Clean(tone.duration, 0));
    return total;
}

std::vector<float> SynthesizeTones(const std::vector<Tone>& tones, int sampleRate) {
    std::vector<float> out;
    if (sampleRate <= 0) return out;
    // Rounding can lengthen a tone by up to half a sample, hence one spare slot per tone.
    out.reserve(std::size_t(TonesDuration(tones) * float(sampleRate)) + tones.size());
    std::uint32_t noise = 0x1234567u;
    for (const Tone& tone : tones) {
        const float duration = std::max(0.0f, Clean(tone.duration, 0));
        const auto count = std::size_t(std::lround(double(duration) * sampleRate));
        const float frequency = std::max(0.0f, Clean(tone.frequency, 0));
        const float volume = std::clamp(Clean(tone.volume, 0), 0.0f, 1.0f);
        // At most half the tone, so the two ramps never overlap; a single-sample tone gets no
        // fade.
        const std::size_t fade =
            std::min(count / 2, std::size_t(kFadeSeconds * float(sampleRate)) + 1);
        double phase = 0;
        const double step = double(frequency) / sampleRate;
        for (std::size_t i = 0; i < count; ++i) {
            float value = 0;
            if (frequency > 0) value = WaveAt(tone.waveform, phase, noise) * volume;
            if (fade > 0) {
                // Distance to the nearer end: the first and last samples are scaled to 0.
                const std::size_t edge = std::min(i, count - 1 - i);
                if (edge < fade) value *= float(edge) / float(fade);
            }
            out.push_back(value);
            phase += step;
            // Dropping whole cycles keeps the phase in [0, 1), as WaveAt expects, even when the
            // step exceeds one cycle.
            phase -= std::floor(phase);
        }
    }
    return out;
}

}  // namespace engine
