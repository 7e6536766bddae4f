// How a locked outfit can be won besides rewards.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class SkinUnlockType : int {
    None = 0,
    RewardAds = 1,
};

LUMORA_ENUM(SkinUnlockType, None, RewardAds)

}  // namespace game
