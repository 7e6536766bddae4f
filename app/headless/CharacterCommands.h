// The headless view of the family: what each character is doing, where its graph is and where
// it walks to.
#pragma once

#include "app/headless/PlayerDriver.h"

namespace lumora {

struct CharacterCommands {
    // One line, a character a part:
    //   "characters: Father activity None, node Agent Go To, destination (1.2, 0, 3.5) |
    //    Sister activity Study, node off, destination none"
    // ("node off" while an activity holds the graph; "destination none" while it stands).
    static DriveAnswer Describe();
};

}  // namespace lumora
