// What a coin-or-gift reward cell pays.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class RewardType : int {
    Coin = 0,
    Gift = 1,
};

LUMORA_ENUM(RewardType, Coin, Gift)

}  // namespace game
