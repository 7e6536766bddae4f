// The UI layer a panel lives on, found from the word in its id's name.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class PanelType : int {
    None = 0,
    Screen = 1,
    Popup = 2,
    Notification = 3,
    Loading = 4,
};

LUMORA_ENUM(PanelType, None, Screen, Popup, Notification, Loading)

}  // namespace game
