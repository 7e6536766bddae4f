// The outfit slots of a character.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class SkinType : int {
    Shirt = 0,
    Trouser = 1,
    Hair = 2,
    Shoes = 3,
    Bracelet = 4,
};

LUMORA_ENUM(SkinType, Shirt, Trouser, Hair, Shoes, Bracelet)

}  // namespace game
