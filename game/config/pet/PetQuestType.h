// What a pet quest asks of the player.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PetQuestType : int {
    None = 0,
    Feed = 1,
    Clean = 2,
};

LUMORA_ENUM(PetQuestType, None, Feed, Clean)

}  // namespace game
