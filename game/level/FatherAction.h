// The father's activities.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

// The numbers are explicit, so reordering the names does not change them; LevelNPCData uses None
// as the father's default action.
enum class FatherAction : int {
    None = 0,
    Eating = 1,
    WatchTV = 2,
    ChangeClothes = 3,
    Sleep = 4,
    Working = 5,
    Basketball = 6,
    Coffee = 7,
};
LUMORA_ENUM(FatherAction, None, Eating, WatchTV, ChangeClothes, Sleep, Working, Basketball, Coffee)

}  // namespace game
