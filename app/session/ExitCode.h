// The exit codes of the game, headless or in a window.
#pragma once

namespace lumora {

enum ExitCode : int {
    kRan = 0,
    kFailed = 1,        // a command failed under --strict, the game did not start in a bounded
                        // run, or the screenshot was not written
    kCannotBegin = 2,   // data folder (in use, not writable, disk full), store, script, assets
    kNoStartScene = 3,  // the start scene could not be loaded
    kNoWindow = 4,      // no display, or no window could be opened
    kNotSaved = 5,      // the game could not be saved when it quit
};

}  // namespace lumora
