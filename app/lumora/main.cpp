// lumora: the game, in a window or headless.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Lumora Home: a first-person household life simulation."};
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    app.add_flag("--headless", headless, "Run without a window; commands come from stdin");
    app.add_option("--frames", frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Folder for saves and logs (default $XDG_DATA_HOME/lumora)");
    CLI11_PARSE(app, argc, argv);

    for (int frame = 0; frame < frames; ++frame) {
    }
    return 0;
}
