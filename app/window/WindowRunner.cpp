#include "app/window/WindowRunner.h"

#include <memory>
#include <ostream>

#include "app/headless/GameEvents.h"
#include "app/headless/GameFiles.h"
#include "app/headless/ProjectSetup.h"
#include "app/headless/QuestRewardStandIn.h"
#include "app/headless/Transcript.h"
#include "app/window/GameInspector.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "frontend/Frontend.h"
#include "game/GameManager.h"

namespace lumora {

namespace {

WindowRunResult CannotBegin(int code, std::string error) {
    WindowRunResult result;
    result.exitCode = code;
    result.error = std::move(error);
    return result;
}

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

WindowRunResult WindowRunner::Run(const WindowRunOptions& options) {
    GameFiles files;
    if (auto problem =
            GameFiles::Open(options.dataDir, options.assetsDir, options.executable, files))
        return CannotBegin(2, *problem);
    InstalledStore installed(files.store.get());

    WindowRunResult result;
    // The world goes last: the front-end and the listeners let go of it first.
    engine::World world;
    ProjectSetup::Apply(world, files.assets);
    frontend::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.screenshot = options.screenshot;
    if (options.frames > 0) windowOptions.frameSeconds = kFrameSeconds;
    std::string windowError;
    std::unique_ptr<frontend::Frontend> window =
        frontend::Frontend::Open(world, std::move(windowOptions), &windowError);
    if (!window)
        return CannotBegin(4, "no window: " + windowError + " (--headless runs without one)");

    // The game's events are heard (to know when the level has started) but not printed: the
    // window shows the log in its debug overlay.
    std::ostream discard(nullptr);
    Transcript transcript(discard);
    GameEvents events(transcript);
    QuestRewardStandIn rewards;
    GameInspector::AddPanels(*window);
    engine::Log::Info("lumora: data folder " + files.dataDir.string() + ", assets " +
                      files.assets.string());
    if (!engine::SceneManager::LoadScene(0)) {
        return CannotBegin(3, "the start scene " + std::string(ProjectSetup::BuildList()[0]) +
                                  " cannot be loaded (the reasons are above)");
    }
    if (game::GameManager::HasInstance())
        result.sessionCount = game::GameManager::Instance()->data.user.sessionPlayed;

    long long afterStart = 0;
    const long long startLimit =
        static_cast<long long>(options.startTimeoutSeconds / double(kFrameSeconds));
    bool timedOut = false;
    const int code = window->Run([&] {
        events.Poll();
        rewards.Poll();
        if (options.frames <= 0) return true;
        if (!events.started()) {
            timedOut = window->framesRun() >= startLimit;
            return !timedOut;
        }
        return ++afterStart < options.frames;
    });
    events.Poll();
    result.started = events.started();
    result.framesRun = window->framesRun();
    result.exitCode = code;
    if (timedOut) {
        result.exitCode = 1;
        result.error = "the game did not start within " +
                       std::to_string(int(options.startTimeoutSeconds)) + " s of game time";
    } else if (code != 0) {
        result.error = "the screenshot " + options.screenshot.string() + " was not written";
    }
    return result;
}

}  // namespace lumora
