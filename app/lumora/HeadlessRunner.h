// Runs the game without a window: prepares the data folder, runs the game manager's start-up,
// steps a number of frames of game time and quits through the application quit save point.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumora {

struct RunOptions {
    int frames = 120;
    float frameSeconds = 1.0f / 60.0f;
    std::filesystem::path dataDir;  // empty: the default data folder
};

struct RunResult {
    int exitCode = 0;
    std::string error;     // why the run could not start, when exitCode is not 0
    int sessionCount = 0;  // the session the run counted
    int framesRun = 0;
};

class HeadlessRunner {
public:
    // $XDG_DATA_HOME/lumora, else ~/.local/share/lumora; empty when neither can be found.
    static std::filesystem::path DefaultDataDir();
    // Creates the folder when missing and checks it can be written; the reason when not.
    static std::optional<std::string> PrepareDataDir(const std::filesystem::path& dir);

    RunResult Run(const RunOptions& options);
};

}  // namespace lumora
