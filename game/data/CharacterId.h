// Who a record belongs to: the mother and the family members.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class CharacterId : int {
    Mother = 0,
    Father = 1,
    Sister = 2,
    Baby = 3,
};

LUMORA_ENUM(CharacterId, Mother, Father, Sister, Baby)

}  // namespace game
