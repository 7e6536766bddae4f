// The headless view of the heads-up display: the interaction buttons shown now, the quest cards
// with their steps, and the world indicators with their targets.
#pragma once

#include "app/headless/PlayerDriver.h"

namespace lumora {

struct HudCommands {
    // Three lines:
    //   "hud: buttons interact, throw"
    //   "hud: quests *Make breakfast [done Take the bread; begin Toast it] | Feed the baby"
    //     ('*' marks the expanded card)
    //   "hud: indicators Kitchen/Toaster on screen (812, 402) alpha 1 | ..."
    static DriveAnswer Describe();
};

}  // namespace lumora
