// lumora: the game, in a window or headless.
#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

#include "app/headless/HeadlessRunner.h"
#include "app/window/WindowRunner.h"

namespace {

// Ctrl-C, a terminate signal or a hang-up (the terminal went away): the game quits through its
// save point.
volatile std::sig_atomic_t gInterrupted = 0;
// /dev/null, opened ahead: a signal that comes just before the next read of a command would
// otherwise leave that read waiting for ever, so the handler puts it in place of standard input.
int gNoInput = -1;

void OnInterrupt(int) {
    gInterrupted = 1;
    if (gNoInput >= 0) dup2(gNoInput, STDIN_FILENO);
}

void CatchInterrupts() {
    gNoInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of the next command returns, and the game quits.
    action.sa_flags = 0;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// "720x1280" into its two sides; false when it is not two whole numbers in the window's range.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < 320 || h < 240 || w > 7680 || h > 7680) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

// Game code raises no exceptions; one escaping here ends the process as terminate would.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app{"Lumora Home: a first-person household life simulation."};
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::string assetsDir;
    std::string script;
    bool realtime = false;
    bool strict = false;
    std::string screenshot;
    app.add_flag("--headless", headless,
                 "Run without a window; commands come from --script or standard input");
    app.add_option("--script", script,
                   "Read the commands from this file (help lists them); in the window too");
    app.add_option("--frames", frames,
                   "Run this many frames after start-up; without --script, then quit")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir,
                   "Folder for prefs.db and every file the game writes (default "
                   "$XDG_DATA_HOME/lumora); one game at a time uses it");
    app.add_option("--assets", assetsDir,
                   "Folder of the game's content (default: found beside the executable)");
    app.add_flag("--realtime", realtime, "Pace the frames of commands at 60 a second of wall time");
    app.add_flag("--strict", strict, "Stop at the first bad command and exit non-zero");
    app.add_option("--screenshot", screenshot, "Window: write the last frame to this PNG file");
    std::string windowSize;
    app.add_option("--window-size", windowSize,
                   "Window: its size as WIDTHxHEIGHT (default 1280x720; 720x1280 stands a phone "
                   "upright)");
    CLI11_PARSE(app, argc, argv);
    int windowWidth = 1280, windowHeight = 720;
    if (!windowSize.empty() && !ParseWindowSize(windowSize, windowWidth, windowHeight)) {
        std::fprintf(stderr,
                     "lumora: --window-size takes WIDTHxHEIGHT, from 320x240 to 7680x7680 (\"%s\" "
                     "is not)\n",
                     windowSize.c_str());
        return lumora::kCannotBegin;
    }

    // A path option given with an empty value would quietly fall back to its default.
    const std::pair<const char*, const std::string*> paths[] = {{"--data-dir", &dataDir},
                                                                {"--script", &script},
                                                                {"--assets", &assetsDir},
                                                                {"--screenshot", &screenshot}};
    for (const auto& [option, value] : paths) {
        if (app.count(option) > 0 && value->empty()) {
            std::fprintf(stderr, "lumora: %s needs a path; \"\" names none\n", option);
            return lumora::kCannotBegin;
        }
    }

    // The running file itself, so a relative argv[0] or a symlink still finds the assets.
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argc > 0) executable = argv[0];
    // Before the window opens, so its library leaves these signals to the game.
    CatchInterrupts();

    if (!headless) {
        lumora::WindowRunOptions window;
        window.dataDir = dataDir;
        window.assetsDir = assetsDir;
        window.executable = executable;
        window.scriptFile = script;
        window.frames = frames < 0 ? 0 : frames;
        window.screenshot = screenshot;
        window.width = windowWidth;
        window.height = windowHeight;
        window.realtime = realtime;
        window.strict = strict;
        window.interrupted = &gInterrupted;
        const lumora::WindowRunResult result = lumora::WindowRunner().Run(window);
        if (!result.error.empty()) std::fprintf(stderr, "lumora: %s\n", result.error.c_str());
        return result.exitCode;
    }

    lumora::RunOptions options;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    options.executable = executable;
    options.scriptFile = script;
    options.frames = frames < 0 ? 0 : frames;
    // With a frame count and no script the run is a fixed one; otherwise commands come in.
    if (script.empty() && frames < 0) options.commands = &std::cin;
    options.realtime = realtime;
    options.strict = strict;
    options.interrupted = &gInterrupted;
    const lumora::RunResult result = lumora::HeadlessRunner().Run(options);
    if (!result.error.empty()) std::fprintf(stderr, "lumora: %s\n", result.error.c_str());
    return result.exitCode;
}
