// How a 3D sound fades with distance between its min and max distance.
#pragma once

#include "engine/base/EnumNames.h"

namespace engine {

enum class AudioRolloffMode {
    Logarithmic = 0,  // minDistance / distance, held at its value at maxDistance
    Linear = 1,       // full at minDistance, silent at maxDistance
};
LUMORA_ENUM(AudioRolloffMode, Logarithmic, Linear)

}  // namespace engine
