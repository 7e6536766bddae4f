// The kinds of pet the house can keep.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PetType : int {
    None = 0,
    Dog = 1,
    Cat = 2,
    Capybara = 3,
};

LUMORA_ENUM(PetType, None, Dog, Cat, Capybara)

}  // namespace game
