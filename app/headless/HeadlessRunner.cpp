/*
 * Carries one headless run from its options to its result. It opens the script, then the game,
 * starts it and lets a HeadlessSession play the commands, and finally copies the frame counts, the
 * save outcome and the error count into the result. A failure to open or start ends the run early
 * with an exit code and a text.
 */
#include "app/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <string>

#include "app/headless/GameEvents.h"
#include "app/headless/HeadlessSession.h"
#include "app/headless/QuietStderr.h"
#include "app/headless/ScriptCommand.h"
#include "app/headless/Transcript.h"
#include "app/session/GameSession.h"

namespace lumora {

namespace {

RunResult CannotBegin(int code, std::string error) {
    RunResult result;
    result.exitCode = code;
    result.error = std::move(error);
    return result;
}

}  // namespace

RunResult HeadlessRunner::Run(const RunOptions& options) {
    // Declared at function level because commands may point to it until the play is over.
    std::ifstream scriptFile;
    std::istream* commands = options.commands;
    // Opened before the game, so that a bad script path ends the run before the data folder is
    // used. A script file takes the place of the stream in the options.
    if (!options.scriptFile.empty()) {
        if (auto problem = ScriptCommands::OpenFile(options.scriptFile, scriptFile))
            return CannotBegin(kCannotBegin, *problem);
        commands = &scriptFile;
    }

    std::ostream& out = options.out ? *options.out : std::cout;
    Transcript transcript(out);
    // The reasons a run cannot begin come back in the result; the rest goes to the transcript.
    QuietStderr quiet;
    // The session goes last: the listeners below leave the managers while they still live.
    GameSession game;
    if (auto problem = game.Open({options.dataDir, options.assetsDir, options.executable}))
        return CannotBegin(problem->exitCode, problem->text);

    RunResult result;
    {
        GameEvents events(transcript);
        CommandOptions commandOptions;
        commandOptions.realtime = options.realtime;
        commandOptions.interrupted = options.interrupted;
        // Uses events and the transcript, so it is declared after them and destroyed before them.
        HeadlessSession session(game, transcript, events, commandOptions);
        // Attaches to what exists already, so that events during the start are printed too.
        events.Poll();

        transcript.Event("lumora: data folder " + game.dataDir().string() + ", assets " +
                         game.assets().string());
        if (auto problem = game.Start()) {
            result.exitCode = problem->exitCode;
            result.error = problem->text;
            return result;
        }
        result.sessionCount = game.sessionCount();

        PlayOptions play;
        play.commands = commands;
        play.frames = options.frames;
        play.strict = options.strict;
        play.startTimeoutSeconds = options.startTimeoutSeconds;
        const PlayResult played = session.Play(play);
        result.started = played.started;
        result.startupFrames = played.startupFrames;
        result.framesRun = played.framesRun;
        if (!played.saved) {
            result.exitCode = kNotSaved;
            result.error = "the game could not be saved when it quit: " + game.saveError();
        }
    }
    result.scriptErrors = transcript.errorCount();
    // A failed save keeps its own exit code. Script errors become kFailed only in a strict run
    // that otherwise went well; without strict they are just counted.
    if (result.exitCode == kRan && options.strict && result.scriptErrors > 0)
        result.exitCode = kFailed;
    return result;
}

}  // namespace lumora
