// Local notifications; the name is the key its platform id is saved under.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PushNotificationType : int {
    None = 0,
    RemindComeback = 1,
    Total = 2,
};

LUMORA_ENUM(PushNotificationType, None, RemindComeback, Total)

}  // namespace game
