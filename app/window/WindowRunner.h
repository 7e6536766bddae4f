// Runs the game in a window: starts it through the game session as the headless game does,
// opens the front-end on the world, adds the game's inspector panels to the debug overlay and
// runs frames until the window closes, then quits through the application quit (a save point).
//
// With a frame count the run steps 1/60 s of game time a frame, counts the frames from the
// level start (as the headless game does) and then stops; a screenshot is of the last frame.
// With a script the script's commands drive the game as in the headless game, each frame
// drawn, and the transcript goes to standard output.
#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "app/session/ExitCode.h"

namespace lumora {

struct WindowRunOptions {
    std::filesystem::path dataDir;     // empty: the default data folder
    std::filesystem::path assetsDir;   // empty: found beside the executable, else the source's
    std::filesystem::path executable;  // where the game runs from, to find its assets
    std::filesystem::path scriptFile;  // commands for the game, as headless; empty: none
    int frames = 0;                    // frames after the level start, then stop; 0: until closed
    std::filesystem::path screenshot;  // the last frame as a PNG, when set
    bool realtime = false;             // with a script: pace frames at 60 a second of wall time
    bool strict = false;               // with a script: stop at the first bad command
    int width = 1280;
    int height = 720;
    double startTimeoutSeconds = 60;  // game time a bounded or scripted run allows for start-up
    // Set from a signal handler to close the window (a save point) after the frame.
    const volatile std::sig_atomic_t* interrupted = nullptr;
};

struct WindowRunResult {
    int exitCode = kRan;  // an ExitCode
    std::string error;
    int sessionCount = 0;
    bool started = false;
    long long framesRun = 0;  // window frames, start-up included
    int scriptErrors = 0;
};

class WindowRunner {
public:
    WindowRunResult Run(const WindowRunOptions& options);

    // Why no window can be opened here (no display is named), or nothing.
    static std::optional<std::string> NoDisplay();
};

}  // namespace lumora
