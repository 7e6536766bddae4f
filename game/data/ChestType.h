// Kinds of treasure chest and of their keys.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class ChestType : int {
    Gold = 0,
    Diamond = 1,
};

LUMORA_ENUM(ChestType, Gold, Diamond)

}  // namespace game
