// The garden's planting areas.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PlantAreaType : int {
    None = 0,
    Square1 = 1,
    Square2 = 2,
    Curve = 3,
};

LUMORA_ENUM(PlantAreaType, None, Square1, Square2, Curve)

}  // namespace game
