/*
 * Names three parts of a day, numbered from 0.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class TimeOfDay : int {
    Morning = 0,
    Afternoon = 1,
    Evening = 2,
};
LUMORA_ENUM(TimeOfDay, Morning, Afternoon, Evening)

}  // namespace game
