// Runs the real game without a window: starts it through the game session (data folder,
// preference store, start scene), steps frames of 1/60 s of game time until the level has
// started, then carries out the commands of a script or a stream, and quits through the
// application quit (a save point).
#pragma once

#include <csignal>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/session/ExitCode.h"

namespace lumora {

struct RunOptions {
    std::filesystem::path dataDir;     // empty: the default data folder
    std::filesystem::path assetsDir;   // empty: found beside the executable, else the source's
    std::filesystem::path executable;  // where the game runs from, to find its assets
    std::filesystem::path scriptFile;  // commands from this file instead of `commands`
    std::istream* commands = nullptr;  // commands when there is no script file; null: none
    std::ostream* out = nullptr;       // the transcript; null: standard output
    int frames = 0;                    // frames to run after start-up, before any command
    bool realtime = false;             // pace frames at 60 a second of wall time
    bool strict = false;               // stop at the first bad command and exit non-zero
    double startTimeoutSeconds = 60;   // game time allowed for the start-up
    // Set from a signal handler to quit (a save point) at the next frame or command.
    const volatile std::sig_atomic_t* interrupted = nullptr;
};

struct RunResult {
    int exitCode = kRan;   // an ExitCode
    std::string error;     // why, when the run could not begin or did not save
    int sessionCount = 0;  // the session the run counted
    bool started = false;  // the level started
    long long startupFrames = 0;
    long long framesRun = 0;  // frames after start-up
    int scriptErrors = 0;
};

class HeadlessRunner {
public:
    RunResult Run(const RunOptions& options);
};

}  // namespace lumora
