// One note of a synthesised clip: where no recorded sound exists a clip can still be heard.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/core/Fields.h"

namespace engine {

enum class Waveform { Sine = 0, Square = 1, Triangle = 2, Sawtooth = 3, Noise = 4 };
LUMORA_ENUM(Waveform, Sine, Square, Triangle, Sawtooth, Noise)

struct Tone {
    float frequency = 440;  // Hz; 0 is a rest
    float duration = 0.1f;  // seconds
    Waveform waveform = Waveform::Sine;
    float volume = 1;  // 0..1

    void Reflect(Fields& f) {
        f("frequency", frequency)("duration", duration)("waveform", waveform)("volume", volume);
    }
};

}  // namespace engine
