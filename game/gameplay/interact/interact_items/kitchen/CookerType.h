// The cooker an ingredient belongs in.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class CookerType : int { Pan = 0, Pot = 1 };
LUMORA_ENUM(CookerType, Pan, Pot)

}  // namespace game
