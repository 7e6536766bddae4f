// The headless commands of the panels: what shows, and the back action.
#pragma once

#include "app/headless/PlayerDriver.h"

namespace lumora {

struct PanelCommands {
    // "panels: screens PlayScreen(7); popups PopupSetting(2); notices none"
    static DriveAnswer Describe();
    // Closes the top popup; without one, goes back a screen.
    static DriveAnswer Back();
};

}  // namespace lumora
