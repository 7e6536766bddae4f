// lumora: the game, in a window or headless.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/lumora/HeadlessRunner.h"

int main(int argc, char** argv) {
    CLI::App app{"Lumora Home: a first-person household life simulation."};
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    app.add_flag("--headless", headless, "Run without a window; commands come from stdin");
    app.add_option("--frames", frames, "Run this many frames, then exit")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir,
                   "Folder for saves and logs (default $XDG_DATA_HOME/lumora)");
    CLI11_PARSE(app, argc, argv);

    if (!headless) std::fprintf(stderr, "lumora: no window front-end yet; running headless\n");

    lumora::RunOptions options;
    options.frames = frames < 0 ? 0 : frames;
    options.dataDir = dataDir;
    const lumora::RunResult result = lumora::HeadlessRunner().Run(options);
    if (result.exitCode != 0) {
        std::fprintf(stderr, "lumora: %s\n", result.error.c_str());
        return result.exitCode;
    }
    std::printf("lumora: session %d, %d frames\n", result.sessionCount, result.framesRun);
    return 0;
}
