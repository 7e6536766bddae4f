#pragma once

#include "engine/base/EnumNames.h"

namespace game {

// How a level is played; its name goes into the progression reports.
enum class GameMode : int {
    Normal = 0,
};

LUMORA_ENUM(GameMode, Normal)

}  // namespace game
