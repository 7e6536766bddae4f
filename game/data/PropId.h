// Household props unlocked as rewards.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PropId : int {
    CoffeeMachine = 0,
    CoffeeCup = 1,
};

LUMORA_ENUM(PropId, CoffeeMachine, CoffeeCup)

}  // namespace game
