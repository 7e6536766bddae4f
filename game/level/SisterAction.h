// The sister's activities.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class SisterAction : int {
    None = 0,
    Sleep = 1,
    Study = 2,
    Breakfast = 3,
    WatchTV = 4,
    FixHair = 5,
    Lying = 6,
    Bathroom = 7,
    Piano = 8,
};
// The list repeats the enumerators by hand, so a new action has to be added here as well.
LUMORA_ENUM(SisterAction, None, Sleep, Study, Breakfast, WatchTV, FixHair, Lying, Bathroom, Piano)

}  // namespace game
