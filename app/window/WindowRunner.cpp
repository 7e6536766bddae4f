/*
 * Opens a game session, puts a window on its world and runs frames until a limit, an interrupt or
 * the window ends the run. Setup is a chain of steps that each return early with an exit code and
 * a message: script file, display, session, window, then the start of the game. After that the run
 * splits. With a script, a headless session reads the commands and steps the window through
 * callbacks; without one, the window's own loop runs under a predicate that counts frames. In both
 * branches a failed save outranks the other failures.
 */
#include "app/window/WindowRunner.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/headless/GameEvents.h"
#include "app/headless/HeadlessSession.h"
#include "app/headless/QuietStderr.h"
#include "app/headless/ScriptCommand.h"
#include "app/headless/Transcript.h"
#include "app/session/GameSession.h"
#include "app/window/GameInspector.h"
#include "engine/base/Log.h"
#include "frontend/Frontend.h"

namespace lumora {

namespace {

WindowRunResult CannotBegin(int code, std::string error) {
    WindowRunResult result;
    result.exitCode = code;
    result.error = std::move(error);
    return result;
}

// A variable set to an empty string counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

// Reads the environment and opens nothing, so nullopt means that a display is named, not that it
// answers; Frontend::Open can still fail later.
std::optional<std::string> WindowRunner::NoDisplay() {
    // An explicit video driver knows where it draws (a console, an off-screen buffer).
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER")) return std::nullopt;
    return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
           "run lumora --headless to play without a window";
}

WindowRunResult WindowRunner::Run(const WindowRunOptions& options) {
    std::ifstream scriptFile;
    const bool scripted = !options.scriptFile.empty();
    // The script is opened before the session, so a bad path ends the run before game.Open is
    // called.
    if (scripted) {
        if (auto problem = ScriptCommands::OpenFile(options.scriptFile, scriptFile))
            return CannotBegin(kCannotBegin, *problem);
    }
    if (auto problem = NoDisplay()) return CannotBegin(kNoWindow, *problem);

    // A script's transcript goes to standard output, as headless; the log is in it already.
    std::unique_ptr<Transcript> transcript;
    // Declared ahead of the session, like the transcript, so both outlive it: locals are destroyed
    // in reverse order, the window first, then the game, then these two.
    std::unique_ptr<QuietStderr> quiet;
    if (scripted) {
        transcript = std::make_unique<Transcript>(std::cout);
        quiet = std::make_unique<QuietStderr>();
    }
    // The session goes last: the front-end and the listeners let go of the world first.
    GameSession game;
    if (auto problem = game.Open({options.dataDir, options.assetsDir, options.executable}))
        return CannotBegin(problem->exitCode, problem->text);

    frontend::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.screenshot = options.screenshot;
    windowOptions.crosshair = true;
    // Counted frames step the same game time on every machine.
    if (options.frames > 0 || scripted) windowOptions.frameSeconds = GameSession::kFrameSeconds;
    std::string windowError;
    std::unique_ptr<frontend::Frontend> window =
        frontend::Frontend::Open(game.world(), std::move(windowOptions), &windowError);
    if (!window) {
        return CannotBegin(kNoWindow,
                           "no window: " + windowError + " (--headless runs without one)");
    }
    GameInspector::AddPanels(*window);

    WindowRunResult result;
    if (scripted) {
        GameEvents events(*transcript);
        CommandOptions commandOptions;
        commandOptions.realtime = options.realtime;
        commandOptions.interrupted = options.interrupted;
        commandOptions.stepFrame = [&window] { return window->RunFrame(); };
        // CaptureNextFrame only asks for a picture, so a frame has to run before lastCapture can
        // hold it: each screenshot command costs one frame. An empty string means saved, other
        // text is the reason it was not.
        commandOptions.screenshot = [&window](const std::string& file) -> std::string {
            window->CaptureNextFrame();
            if (!window->RunFrame() || !window->lastCapture()) return "the window has closed";
            const engine::RenderStatus saved = window->lastCapture()->SavePng(file);
            return saved ? std::string() : saved.message;
        };
        HeadlessSession session(game, *transcript, events, commandOptions);
        events.Poll();
        transcript->Event("lumora: data folder " + game.dataDir().string() + ", assets " +
                          game.assets().string());
        if (auto problem = game.Start()) return CannotBegin(problem->exitCode, problem->text);
        result.sessionCount = game.sessionCount();

        PlayOptions play;
        play.commands = &scriptFile;
        play.frames = options.frames;
        play.strict = options.strict;
        play.startTimeoutSeconds = options.startTimeoutSeconds;
        const PlayResult played = session.Play(play);
        result.started = played.started;
        result.scriptErrors = transcript->errorCount();
        // With strict set, a failed save still hides script errors in the exit code. Without
        // strict, errors are counted in scriptErrors but leave the exit code alone.
        if (!played.saved) {
            result.exitCode = kNotSaved;
            result.error = "the game could not be saved when it quit: " + game.saveError();
        } else if (options.strict && result.scriptErrors > 0) {
            result.exitCode = kFailed;
        }
        // The game has quit: this runs no frame, it writes the screenshot of the last one.
        if (window->Run() != 0 && result.exitCode == kRan) {
            result.exitCode = kFailed;
            result.error = "the screenshot " + options.screenshot.string() + " was not written";
        }
        result.framesRun = window->framesRun();
        return result;
    }

    engine::Log::Info("lumora: data folder " + game.dataDir().string() + ", assets " +
                      game.assets().string());
    if (auto problem = game.Start()) return CannotBegin(problem->exitCode, problem->text);
    result.sessionCount = game.sessionCount();

    long long afterStart = 0;
    // The start-up allowance as a number of frames: 60 s at 1/60 s a frame is about 3,600. The
    // cast drops any fraction.
    const long long startLimit =
        static_cast<long long>(options.startTimeoutSeconds / double(GameSession::kFrameSeconds));
    bool timedOut = false;
    // Tells the window whether to go on. The interrupt comes first so that it also ends a run
    // without a frame count, which has no start limit either. Before the start, frames count
    // against startLimit; after it, frames = 3 gives true, true, false.
    const int code = window->Run([&] {
        if (options.interrupted && *options.interrupted) return false;
        if (options.frames <= 0) return true;
        if (!game.hasStarted()) {
            timedOut = window->framesRun() >= startLimit;
            return !timedOut;
        }
        return ++afterStart < options.frames;
    });
    result.started = game.hasStarted();
    result.framesRun = window->framesRun();
    result.exitCode = code;
    // Quit is called however the loop ended, timeout and interrupt included, because it saves the
    // game. The order of the branches ranks the outcomes: failed save, start timeout, then the
    // window's own non-zero code, passed on as it is.
    if (!game.Quit()) {
        result.exitCode = kNotSaved;
        result.error = "the game could not be saved when it quit: " + game.saveError();
    } else if (timedOut) {
        result.exitCode = kFailed;
        result.error = "the game did not start within " +
                       std::to_string(int(options.startTimeoutSeconds)) + " s of game time";
    } else if (code != 0) {
        result.error = "the screenshot " + options.screenshot.string() + " was not written";
    }
    return result;
}

}  // namespace lumora
