// What a character's thought bubble asks for.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class BubbleType : int {
    None = -1,
    Basketball = 0,
    Coffee = 1,
    Piano = 2,
    Egg = 3,
    Spaghetti = 4,
    TV = 5,
};
LUMORA_ENUM(BubbleType, None, Basketball, Coffee, Piano, Egg, Spaghetti, TV)

}  // namespace game
