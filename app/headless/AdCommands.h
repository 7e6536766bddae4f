// The headless view of the ads: the units the SDK holds with the controller's load state, the
// interstitial cooldowns left, the full-screen state and the banner; and the player's close of
// the full-screen ad on screen.
#pragma once

#include "app/headless/PlayerDriver.h"

namespace lumora {

struct AdCommands {
    // One line a unit, then the cooldowns, the full-screen state, the banner:
    //   "ads: interstitial \"inter-unit\" ready, LoadSucceeded, retry 0"
    //   "ads: cooldowns left general 12 s, BreakAds 12 s, Idle 0 s, ..."
    //   "ads: full-screen watching, interstitial at \"Inter_QuestDone\" 3 s left; countdown no"
    //   "ads: banner created, shown, 131 px high, auto-refresh on"
    static DriveAnswer Describe();
    // Ends the full-screen ad on screen as the player's close does; an error when none shows.
    static DriveAnswer Close();
};

}  // namespace lumora
