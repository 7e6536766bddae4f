// Renders tones, one after another, into mono PCM samples.
#pragma once

#include <vector>

#include "engine/audio/Tone.h"

namespace engine {

// Samples in [-1, 1] at `sampleRate` per second. Each tone fades in and out over a few
// milliseconds so that notes do not click. Noise is the same on every run.
std::vector<float> SynthesizeTones(const std::vector<Tone>& tones, int sampleRate);

// The summed duration of the tones (negative durations count as 0).
float TonesDuration(const std::vector<Tone>& tones);

}  // namespace engine
