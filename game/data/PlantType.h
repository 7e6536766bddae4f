// What grows in a garden slot.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PlantType : int {
    None = 0,
    Cucumber = 1,
    Carrot = 2,
    Pumpkin = 3,
    Rose = 4,
    Sunflower = 5,
    Tomato = 6,
    Tulip = 7,
};

LUMORA_ENUM(PlantType, None, Cucumber, Carrot, Pumpkin, Rose, Sunflower, Tomato, Tulip)

}  // namespace game
