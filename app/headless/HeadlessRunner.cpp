#include "app/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/headless/GameEvents.h"
#include "app/headless/GameFiles.h"
#include "app/headless/HeadlessSession.h"
#include "app/headless/ProjectSetup.h"
#include "app/headless/QuestRewardStandIn.h"
#include "app/headless/ScriptCommand.h"
#include "app/headless/Transcript.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "game/quests/QuestManager.h"

namespace lumora {

namespace {

RunResult CannotBegin(int code, std::string error) {
    RunResult result;
    result.exitCode = code;
    result.error = std::move(error);
    return result;
}

// Lines go to the transcript while the game runs, not twice to stderr.
class QuietStderr {
public:
    QuietStderr() : was_(engine::Log::stderrEnabled()) { engine::Log::SetStderrEnabled(false); }
    ~QuietStderr() { engine::Log::SetStderrEnabled(was_); }

private:
    bool was_;
};

std::string StartedLine() {
    std::string text = "game started";
    if (game::GameManager::HasInstance()) {
        const int level = game::GameManager::Instance()->data.userLevelData.Level();
        text += ": level " + std::to_string(level + 1);
    }
    if (game::QuestManager* quests = game::QuestManager::Instance()) {
        text += ", " + std::to_string(quests->ActiveQuests().size()) + " active quests";
    }
    return text;
}

}  // namespace

RunResult HeadlessRunner::Run(const RunOptions& options) {
    GameFiles files;
    if (auto problem =
            GameFiles::Open(options.dataDir, options.assetsDir, options.executable, files))
        return CannotBegin(2, *problem);

    std::ifstream scriptFile;
    std::istream* commands = options.commands;
    if (!options.scriptFile.empty()) {
        scriptFile.open(options.scriptFile);
        if (!scriptFile) {
            return CannotBegin(2, "the script " + options.scriptFile.string() + " cannot be read");
        }
        commands = &scriptFile;
    }

    RunResult result;
    std::ostream& out = options.out ? *options.out : std::cout;
    Transcript transcript(out);
    QuietStderr quiet;
    InstalledStore installed(files.store.get());
    {
        // The world goes last: the listeners below leave the managers while they still live.
        engine::World world;
        ProjectSetup::Apply(world, files.assets);
        GameEvents events(transcript);
        QuestRewardStandIn rewards;
        HeadlessSession session(world, transcript, events, rewards, options.realtime,
                                options.interrupted);
        events.Poll();

        transcript.Event("lumora: data folder " + files.dataDir.string() + ", assets " +
                         files.assets.string());
        if (!engine::SceneManager::LoadScene(0)) {
            result.exitCode = 3;
            result.error = "the start scene " + std::string(ProjectSetup::BuildList()[0]) +
                           " cannot be loaded (the reasons are above)";
            return result;
        }
        if (game::GameManager::HasInstance()) {
            result.sessionCount = game::GameManager::Instance()->data.user.sessionPlayed;
        }

        bool stop = false;
        if (session.RunUntilStarted(options.startTimeoutSeconds)) {
            result.started = true;
            transcript.Event(StartedLine());
        } else if (!session.quitting() && !session.interrupted()) {
            transcript.Error(0, "the game did not start within " +
                                    std::to_string(int(options.startTimeoutSeconds)) +
                                    " s of game time");
            stop = options.strict;
        }
        result.startupFrames = session.framesRun();

        if (!stop && options.frames > 0) session.RunFrames(options.frames);

        int lineNumber = 0;
        std::string line;
        while (!stop && commands && !session.quitting() && !session.interrupted() &&
               std::getline(*commands, line)) {
            ++lineNumber;
            ParsedLine parsed = ScriptCommands::Parse(line);
            if (!parsed.error.empty()) {
                transcript.Error(lineNumber, parsed.error);
                stop = options.strict;
                continue;
            }
            if (!parsed.command || session.interrupted()) continue;
            if (!session.Execute(*parsed.command, lineNumber)) stop = options.strict;
        }
        if (!session.quitting()) {
            session.Quit();
            transcript.Event(session.interrupted() ? "quit: interrupted (a save point)"
                             : stop ? "quit: stopped at the first error (a save point)"
                                    : "quit: end of the commands (a save point)");
        }
        result.framesRun = session.framesRun() - result.startupFrames;
    }
    result.scriptErrors = transcript.errorCount();
    if (options.strict && result.scriptErrors > 0) result.exitCode = 1;
    return result;
}

}  // namespace lumora
