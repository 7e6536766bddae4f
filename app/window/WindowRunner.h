// Runs the game in a window: prepares the data folder and its preference store as the headless
// game does, opens the front-end on the world, loads the start scene (whose managers start the
// game), adds the game's inspector panels to the debug overlay and runs frames until the window
// closes, then quits through the application quit (a save point).
//
// With a frame count the run steps 1/60 s of game time a frame, counts the frames from the
// level start (as the headless game does) and then stops; a screenshot is of the last frame.
#pragma once

#include <filesystem>
#include <string>

namespace lumora {

struct WindowRunOptions {
    std::filesystem::path dataDir;     // empty: the default data folder
    std::filesystem::path assetsDir;   // empty: found beside the executable, else the source's
    std::filesystem::path executable;  // where the game runs from, to find its assets
    int frames = 0;                    // frames after the level start, then stop; 0: until closed
    std::filesystem::path screenshot;  // the last frame as a PNG, when set
    int width = 1280;
    int height = 720;
    double startTimeoutSeconds = 60;  // game time a bounded run allows for the start-up
};

struct WindowRunResult {
    // 0 ran; 1 the screenshot was not written or the game did not start in a bounded run;
    // 2 the run could not begin (data folder, store, assets); 3 the start scene could not be
    // loaded; 4 no window could be opened.
    int exitCode = 0;
    std::string error;
    int sessionCount = 0;
    bool started = false;
    long long framesRun = 0;  // window frames, start-up included
};

class WindowRunner {
public:
    WindowRunResult Run(const WindowRunOptions& options);
};

}  // namespace lumora
