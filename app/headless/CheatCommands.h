// The headless door to the cheat panel: `cheat NAME` runs one of its actions by name, whether
// the panel is open or not.
#pragma once

#include <string>
#include <string_view>

#include "app/headless/PlayerDriver.h"

namespace lumora {

struct CheatCommands {
    // Whether NAME is an action of the cheat panel.
    static bool Knows(std::string_view name);
    // "OpenTV, OpenLivestream, ..."
    static std::string Names();
    // Runs it on the play screen's cheat panel: "cheat: ran OpenTV; panels: ...".
    static DriveAnswer Run(const std::string& name);
};

}  // namespace lumora
