/*
 * Plays a command stream against a running game session and writes the answers and errors to the
 * transcript. The public Play waits for the start, runs the frames asked for, then parses and
 * executes line by line, and quits the game at the end if no command did. RunFrames is the
 * stepping loop that these parts and the player driver share, and it polls the events after each
 * frame. Execute handles the simple commands itself and passes those about the player, panels, ads
 * and services to the second Play. The loops check for a quit or an interrupt between frames and
 * between lines.
 */
#include "app/headless/HeadlessSession.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <thread>
#include <utility>

#include "app/headless/AdCommands.h"
#include "app/headless/CharacterCommands.h"
#include "app/headless/CheatCommands.h"
#include "app/headless/GameEvents.h"
#include "app/headless/HudCommands.h"
#include "app/headless/ObjectQueries.h"
#include "app/headless/PanelCommands.h"
#include "app/headless/ServiceCommands.h"
#include "app/headless/Transcript.h"
#include "app/session/GameSession.h"
#include "engine/core/Content.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/ClickButton.h"
#include "game/Database.h"
#include "game/GameManager.h"
#include "game/data/GameDataJson.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestCategoryConfig.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "services/core/ServiceHub.h"

namespace lumora {

namespace {

game::GameManager* ExistingGameManager() {
    return game::GameManager::HasInstance() ? game::GameManager::Instance() : nullptr;
}

// Three decimals keep single frames of 1/60 s apart: 0.017 s, then 0.033 s.
std::string Seconds(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f s", seconds);
    return buffer;
}

// Whether an active quest's current step is this one.
bool AwaitedByActiveQuest(const game::QuestStepConfig* step) {
    game::QuestManager* quests = game::QuestManager::Instance();
    if (!quests) return false;
    for (const auto& quest : quests->ActiveQuests()) {
        if (!quest) continue;
        const int index = quest->CurrentStepIndex();
        // An index outside the list means that the quest waits for none of its steps. Steps are
        // compared by address, so only the very same config object counts.
        if (index >= 0 && index < int(quest->steps.size()) &&
            quest->steps[size_t(index)].stepConfig.get() == step) {
            return true;
        }
    }
    return false;
}

// A part whose manager is missing is left out. The stored level counts from 0, so 1 is added for
// print.
std::string StartedLine() {
    std::string text = "game started";
    if (game::GameManager* gm = ExistingGameManager())
        text += ": level " + std::to_string(gm->data.userLevelData.Level() + 1);
    if (game::QuestManager* quests = game::QuestManager::Instance())
        text += ", " + std::to_string(quests->ActiveQuests().size()) + " active quests";
    return text;
}

}  // namespace

// Both classes state the frame length. If one were changed alone, the build would stop here
// instead of letting the two count game time differently.
static_assert(HeadlessSession::kFrameSeconds == GameSession::kFrameSeconds);

// The driver gets RunFrames as a callback, so the frames it needs go through the same loop, with
// the same pacing, quit checks and event polls as the script's own. The callbacks hold this
// object's address, so it must stay in one place.
HeadlessSession::HeadlessSession(GameSession& game, Transcript& transcript, GameEvents& events,
                                 CommandOptions options)
    : game_(game),
      transcript_(transcript),
      events_(events),
      input_(game.world()),
      driver_(input_, [this](long long frames) { return RunFrames(frames); }),
      realtime_(options.realtime),
      interrupted_(options.interrupted),
      stepFrame_(std::move(options.stepFrame)),
      screenshot_(std::move(options.screenshot)) {
    // Taken off again in the destructor, because the callback uses this object and the game
    // session is only borrowed.
    game_.started.Add(this, [this] { transcript_.Event(StartedLine()); });
}

HeadlessSession::~HeadlessSession() {
    game_.started.Remove(this);
}

// True once a quit was carried out here, the front end asked to stop, or the game itself is
// quitting.
bool HeadlessSession::quitting() const {
    return quitDone_ || frontEndStopped_ || game_.quitting();
}

// Quits the game once and remembers whether it was saved; a later call returns the same answer
// without quitting again. The events are polled either way, so that what the quit caused is still
// printed.
bool HeadlessSession::Quit() {
    if (!quitDone_) {
        quitDone_ = true;
        saved_ = game_.Quit();
    }
    AfterFrameOrCommand();
    return saved_;
}

void HeadlessSession::AfterFrameOrCommand() {
    events_.Poll();
}

// Returns the frames that really ran, which are fewer than asked when a quit, an interrupt or the
// front end ends the loop. Callers compare the two numbers.
long long HeadlessSession::RunFrames(long long frames) {
    using Clock = std::chrono::steady_clock;
    // The frame length in the clock's own ticks, so that it can be added to the schedule below.
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(kFrameSeconds)));
    long long run = 0;
    while (run < frames && !quitting() && !interrupted()) {
        if (realtime_) {
            // Frames keep one schedule across commands; far behind it (waiting for a command, a
            // slow frame) the schedule starts again from now instead of rushing to catch up.
            nextFrame_ += frame;
            const auto now = Clock::now();
            // Fifteen frames are a quarter of a second. After a two second wait the schedule
            // restarts from now, while a delay of 50 ms is made up by the next frames sleeping
            // less.
            if (now - nextFrame_ > frame * 15) nextFrame_ = now;
            std::this_thread::sleep_until(nextFrame_);
        }
        // A front end may supply its own step in place of the plain world step. When it returns
        // false the frame is not counted, and the flag keeps quitting true from then on.
        if (stepFrame_) {
            if (!stepFrame_()) {
                frontEndStopped_ = true;
                break;
            }
        } else {
            game_.world().Step(kFrameSeconds);
        }
        // The first counter is for this call, the second for the whole session.
        ++run;
        ++framesRun_;
        AfterFrameOrCommand();
    }
    return run;
}

bool HeadlessSession::RunUntilStarted(double seconds) {
    // Polls before the first frame, so that managers which exist already are heard from the start.
    AfterFrameOrCommand();
    // At 60 frames a second, a limit of 60 s allows 3600 frames. The loop steps them one by one,
    // so that it ends on the very frame in which the game has started.
    const long long limit = static_cast<long long>(seconds * ScriptCommands::kFramesPerSecond);
    for (long long i = 0; i < limit && !game_.hasStarted() && !quitting() && !interrupted(); ++i)
        RunFrames(1);
    return game_.hasStarted();
}

PlayResult HeadlessSession::Play(const PlayOptions& options) {
    PlayResult result;
    bool stop = false;
    result.started = RunUntilStarted(options.startTimeoutSeconds);
    // A start cut short by a quit or an interrupt is no error of its own. When the time runs out,
    // only a strict run stops; otherwise the commands are carried out even though the game has not
    // started.
    if (!result.started && !quitting() && !interrupted()) {
        transcript_.Error(0, "the game did not start within " +
                                 std::to_string(int(options.startTimeoutSeconds)) +
                                 " s of game time");
        stop = options.strict;
    }
    // Kept apart here, so that the start-up frames can be taken off the total at the end.
    result.startupFrames = framesRun_;

    if (!stop && options.frames > 0) RunFrames(options.frames);

    int lineNumber = 0;
    std::string line;
    // Reading comes last in the condition: once there is a reason to stop, no further line is
    // taken from the stream, and the loop does not wait for one that may never come.
    while (!stop && options.commands && !quitting() && !interrupted() &&
           std::getline(*options.commands, line)) {
        // Counted before parsing, so that lines without a command count too and errors carry the
        // line's real place in the script.
        ++lineNumber;
        ParsedLine parsed = ScriptCommands::Parse(line);
        if (!parsed.error.empty()) {
            transcript_.Error(lineNumber, parsed.error);
            stop = options.strict;
            continue;
        }
        // A line may hold neither an error nor a command, and is then passed over. The interrupt
        // is asked about again because it may have come while getline was waiting.
        if (!parsed.command || interrupted()) continue;
        if (!Execute(*parsed.command, lineNumber)) stop = options.strict;
    }
    // Skipped when a quit command has already done this. A game that is quitting by itself still
    // comes through here, since Quit is also what records whether it was saved.
    if (!quitDone_) {
        // Worked out before Quit is called, so that it names what ended the loop and not the quit
        // itself. The first reason that holds wins, the interrupt before the others.
        const std::string why = interrupted()      ? "interrupted"
                                : frontEndStopped_ ? "the window was closed"
                                : stop             ? "stopped at the first error"
                                : game_.quitting() ? "the game quit"
                                                   : "end of the commands";
        if (Quit()) {
            transcript_.Event("quit: " + why + " (a save point)");
        } else {
            transcript_.Event("quit: " + why +
                              "; the game could not be saved: " + game_.saveError());
        }
    }
    result.stoppedAtError = stop;
    result.saved = saved_;
    // The counter covers the whole session: 500 frames in all with 200 for the start-up leave 300.
    result.framesRun = framesRun_ - result.startupFrames;
    return result;
}

// Returns false, so that a command can report its error and end in one statement.
bool HeadlessSession::Fail(int line, const std::string& text) {
    transcript_.Error(line, text);
    return false;
}

// Returns whether the command worked; on false the error is already in the transcript. A case that
// returns early skips the poll at the end, so its events are printed at the next poll.
bool HeadlessSession::Execute(const ScriptCommand& command, int line) {
    bool ok = true;
    // There is no default case, so a compiler that warns about unhandled enum values points to a
    // command kind added without one.
    switch (command.kind) {
        case CommandKind::Help:
            PrintHelp();
            break;
        case CommandKind::Frames:
        case CommandKind::Seconds: {
            // Both kinds carry a frame count, so seconds need no conversion here.
            const long long run = RunFrames(command.frames);
            std::string text = (command.kind == CommandKind::Frames ? "frames: " : "seconds: ") +
                               std::to_string(run) + " frames, game time " +
                               Seconds(engine::Time::timeAsDouble());
            if (run < command.frames) text += " (the game quit)";
            transcript_.Answer(text);
            break;
        }
        case CommandKind::Done:
            ok = Done(command, line);
            break;
        case CommandKind::MoneyAdd:
        case CommandKind::MoneySpend:
            ok = Money(command, line);
            break;
        case CommandKind::StarsAdd:
            ok = Stars(command, line);
            break;
        case CommandKind::Quests:
            PrintQuests();
            break;
        case CommandKind::Status:
            PrintStatus();
            break;
        case CommandKind::Tree: {
            game::GameManager* gm = ExistingGameManager();
            if (!gm) return Fail(line, "tree: the game has no saved tree (no game manager)");
            transcript_.Answer("tree: " + game::GameDataJson::Write(gm->data));
            break;
        }
        case CommandKind::Pause:
            ok = Pause(line);
            break;
        case CommandKind::Resume:
            // Resuming a game that is not paused is answered and not failed, so it does not stop a
            // strict script.
            if (!game_.world().platform().isPaused) {
                transcript_.Answer("resume: not paused");
            } else {
                game_.SetPaused(false);
                transcript_.Answer("resume: running");
            }
            break;
        case CommandKind::Save:
            if (!ExistingGameManager()) return Fail(line, "save: there is no game to save");
            if (!game::Database::SaveData())
                return Fail(line, "save: the game could not be saved: " + game_.saveError());
            transcript_.Answer("save: saved");
            break;
        case CommandKind::Quit:
            // Afterwards quitting is true, which ends the loop in Play, and the closing block
            // there sees that the quit is done.
            if (Quit()) {
                transcript_.Answer("quit: the game quit (a save point)");
            } else {
                ok = Fail(line,
                          "quit: the game quit, but it could not be saved: " + game_.saveError());
            }
            break;
        case CommandKind::Press:
        case CommandKind::Hold:
        case CommandKind::Release:
        case CommandKind::Stick:
        case CommandKind::Look:
            ok = Input(command, line);
            break;
        case CommandKind::Click: {
            const engine::ClickResult clicked = engine::ClickButton(command.text);
            if (!clicked) return Fail(line, "click: " + clicked.error);
            transcript_.Answer("click: clicked " + command.text);
            break;
        }
        case CommandKind::Services:
            PrintServices();
            break;
        case CommandKind::Screenshot: {
            // The callback is optional, and a session made without one has no way to draw.
            if (!screenshot_) {
                return Fail(line,
                            "screenshot: the headless game draws nothing (the window runs "
                            "scripts too: lumora --script FILE)");
            }
            // An empty string means success; otherwise it holds the reason for the failure.
            const std::string error = screenshot_(command.text);
            if (!error.empty()) return Fail(line, "screenshot: " + error);
            // A screenshot counts as one frame, though it does not pass through RunFrames.
            ++framesRun_;
            transcript_.Answer("screenshot: written to " + command.text);
            break;
        }
        case CommandKind::Clock:
            // The command carries seconds and the clock takes minutes: 90 becomes 1.5.
            transcript_.Answer(clock_.Move(game_.world(), command.seconds / 60));
            break;
        case CommandKind::Seed:
            // The seed travels in the command's frames field; no frames are run.
            engine::Random::InitState(static_cast<std::uint64_t>(command.frames));
            transcript_.Answer("seed: random numbers seeded with " +
                               std::to_string(command.frames));
            break;
        // These all produce a DriveAnswer, which the second Play turns into an answer or an error
        // in one place.
        case CommandKind::Goto:
        case CommandKind::Aim:
        case CommandKind::Tap:
        case CommandKind::Button:
        case CommandKind::Inspect:
        case CommandKind::Find:
        case CommandKind::Carrying:
        case CommandKind::Focus:
        case CommandKind::Panels:
        case CommandKind::Back:
        case CommandKind::Hud:
        case CommandKind::Ads:
        case CommandKind::AdClose:
        case CommandKind::Analytics:
        case CommandKind::Remote:
        case CommandKind::Characters:
        case CommandKind::Cheat:
            ok = Play(command, line);
            break;
    }
    AfterFrameOrCommand();
    return ok;
}

// Returns null with the reason in error when the step cannot be found or is not unique.
game::QuestStepConfig* HeadlessSession::FindStep(const std::string& id, std::string& error) {
    // A full reference names the asset file; an id alone is looked up among the
    // steps of the active quests.
    if (id.find(".json") != std::string::npos) {
        auto loaded = game_.world().content().Load<game::QuestStepConfig>(id);
        if (!loaded.ok()) {
            error = "no quest step '" + id + "': " + loaded.ErrorText();
            // The loader's text may end in newlines, which would leave blank lines in the
            // transcript.
            while (!error.empty() && error.back() == '\n')
                error.pop_back();
            return nullptr;
        }
        return loaded.value.get();
    }
    // The # makes the match start at the beginning of the id: talk becomes #talk, which does not
    // match a path ending in #smalltalk. The id must not be empty, since its first character is
    // read.
    const std::string suffix = id.front() == '#' ? id : "#" + id;
    game::QuestStepConfig* found = nullptr;
    std::string candidates;
    game::QuestManager* quests = game::QuestManager::Instance();
    if (!quests) {
        error = "there is no quest runner to look up '" + id + "' in";
        return nullptr;
    }
    for (const auto& quest : quests->ActiveQuests()) {
        if (!quest) continue;
        for (const auto& entry : quest->steps) {
            game::QuestStepConfig* step = entry.stepConfig.get();
            // A step object that several quests share is one match, not an ambiguity.
            if (!step || step == found) continue;
            const std::string& path = step->path();
            // The length is tested first: for a path shorter than the suffix the subtraction would
            // wrap round, and compare would throw on the start position.
            if (path.size() < suffix.size() ||
                path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            // Further matches are collected instead of ending the search, so that the error can
            // list them.
            if (found) {
                candidates += ", " + path;
                continue;
            }
            found = step;
            candidates = path;
        }
    }
    if (!found) {
        error = "no active quest has a step '" + id + "' (name it by path.json#id)";
        return nullptr;
    }
    // With one match the list is exactly that path; each further match has made it longer.
    if (candidates != found->path()) {
        error = "the step '" + id + "' is ambiguous: " + candidates;
        return nullptr;
    }
    return found;
}

bool HeadlessSession::Pause(int line) {
    // A repeated pause succeeds without asking the game to pause, and so to save, once more.
    if (game_.world().platform().isPaused) {
        transcript_.Answer("pause: already paused");
        return true;
    }
    // A false result is reported as a failed save: the answer tells the player that the game is
    // paused all the same.
    if (!game_.SetPaused(true)) {
        return Fail(line, "pause: paused, but the game could not be saved: " + game_.saveError());
    }
    transcript_.Answer("pause: paused (a save point)");
    return true;
}

bool HeadlessSession::Done(const ScriptCommand& command, int line) {
    std::string error;
    game::QuestStepConfig* step = FindStep(command.text, error);
    if (!step) return Fail(line, "done: " + error);
    // Both are read before the step is marked: afterwards its quest may have moved on, and whether
    // the step had been done before could no longer be told.
    const bool awaited = AwaitedByActiveQuest(step);
    const bool wasDone = step->IsDone();
    step->Done();
    std::string text = "done: " + step->StepDescription() + " (" + step->path() + ")";
    // A step that no quest waits for is still marked and the command still succeeds; the note
    // explains why no quest may move.
    if (!awaited)
        text += wasDone ? "; it was already done" : "; no active quest was waiting for it";
    transcript_.Answer(text);
    return true;
}

bool HeadlessSession::Money(const ScriptCommand& command, int line) {
    game::GameManager* gm = ExistingGameManager();
    if (!gm) return Fail(line, "money: the game has no game manager");
    if (command.kind == CommandKind::MoneyAdd) {
        // The balance in the answer is read after this call, so it includes the change.
        gm->AddMoney(command.amount, command.text, false);
        transcript_.Answer("money: added " + std::to_string(command.amount) + " (\"" +
                           command.text + "\"), balance " + std::to_string(gm->data.user.money));
        return true;
    }
    if (!gm->SpendMoney(command.amount, command.text)) {
        return Fail(line, "money: not enough money to spend " + std::to_string(command.amount) +
                              " (balance " + std::to_string(gm->data.user.money) + ")");
    }
    transcript_.Answer("money: spent " + std::to_string(command.amount) + " (\"" + command.text +
                       "\"), balance " + std::to_string(gm->data.user.money));
    return true;
}

bool HeadlessSession::Stars(const ScriptCommand& command, int line) {
    game::GameManager* gm = ExistingGameManager();
    if (!gm) return Fail(line, "stars: the game has no game manager");
    gm->AddStar(command.amount, command.text);
    transcript_.Answer("stars: added " + std::to_string(command.amount) + " (\"" + command.text +
                       "\"), stars " + std::to_string(gm->data.user.progressCollectible));
    return true;
}

// Passes the input on without running a frame. It takes effect from the next one, so a script has
// to run frames before it can see the result.
bool HeadlessSession::Input(const ScriptCommand& command, int line) {
    bool ok = false;
    std::string name;
    std::string what;
    switch (command.kind) {
        case CommandKind::Press:
            name = "press";
            ok = input_.Tap(command.text);
            what = "press: tapped " + command.text;
            break;
        case CommandKind::Hold:
            name = "hold";
            ok = input_.Press(command.text);
            what = "hold: holding " + command.text;
            break;
        case CommandKind::Release:
            name = "release";
            ok = input_.Release(command.text);
            what = "release: released " + command.text;
            break;
        case CommandKind::Stick:
            name = "stick";
            ok = input_.MoveStick({command.x, command.y});
            what = "stick: at " + std::to_string(command.x) + " " + std::to_string(command.y);
            break;
        case CommandKind::Look:
            name = "look";
            ok = input_.Look({command.x, command.y});
            what = "look: dragged " + std::to_string(command.x) + " " + std::to_string(command.y);
            break;
        default:
            break;
    }
    // The reason is in the log, whose lines the event listener puts into the same transcript, so
    // the message only points to it.
    if (!ok) return Fail(line, name + ": the input was refused (see the warning above)");
    transcript_.Answer(what + " (from the next frame)");
    return true;
}

// Goes over the command kind twice. The first pass gives a name to the commands whose text is an
// object path, and that path is looked up once for all of them; the second pass runs the command.
// For the other kinds the name stays empty and the text is left as it is, since for find, button
// or cheat it is no path.
bool HeadlessSession::Play(const ScriptCommand& command, int line) {
    const char* name = "";
    switch (command.kind) {
        case CommandKind::Goto:
            name = "goto";
            break;
        case CommandKind::Aim:
            name = "aim";
            break;
        case CommandKind::Inspect:
            name = "inspect";
            break;
        case CommandKind::Tap:
            name = "tap";
            break;
        default:
            break;
    }
    engine::GameObject* target = nullptr;
    // With an empty path the target stays null. Only tap takes it as a pointer; goto, aim and
    // inspect dereference it, so they must come here with a path.
    if (!command.text.empty() && *name) {
        std::string error;
        target = FindByPath(command.text, error);
        if (!target) return Fail(line, std::string(name) + ": " + error);
    }
    DriveAnswer answer;
    switch (command.kind) {
        case CommandKind::Goto:
            answer = driver_.Goto(*target);
            break;
        case CommandKind::Aim:
            answer = driver_.Aim(*target);
            break;
        case CommandKind::Tap:
            answer = driver_.Tap(target);
            break;
        case CommandKind::Button:
            // The found button is dereferenced, so the name has to be a known one by the time it
            // gets here.
            answer = driver_.Press(*PlayButtons::Find(command.text));
            break;
        case CommandKind::Inspect:
            answer = {true, "inspect: " + engine::DumpCompact(Inspect(*target))};
            break;
        case CommandKind::Find: {
            // The limit is for the paths; the total is kept beside them. With 55 matches and 40
            // paths the answer says 55 objects, lists the 40 and ends in dots.
            constexpr size_t kShown = 40;
            const FoundPaths found = FindPaths(game_.world(), command.text, kShown);
            answer.ok = true;
            answer.text = "find: " + std::to_string(found.total) + " objects";
            // The first path is recognized by its address, which works because the loop takes
            // references: it follows a colon, the others a comma.
            for (const std::string& path : found.paths)
                answer.text += (&path == &found.paths.front() ? ": " : ", ") + path;
            if (found.total > found.paths.size()) answer.text += ", ...";
            break;
        }
        case CommandKind::Carrying:
            answer = PlayerDriver::Carrying();
            break;
        case CommandKind::Focus:
            answer = PlayerDriver::Focus();
            break;
        case CommandKind::Panels:
            answer = PanelCommands::Describe();
            break;
        case CommandKind::Back:
            answer = PanelCommands::Back();
            break;
        case CommandKind::Hud:
            answer = HudCommands::Describe();
            break;
        case CommandKind::Ads:
            answer = AdCommands::Describe();
            break;
        case CommandKind::AdClose:
            answer = AdCommands::Close();
            break;
        case CommandKind::Analytics:
            answer = ServiceCommands::Analytics(command.count);
            break;
        case CommandKind::Remote:
            answer = ServiceCommands::Remote();
            break;
        case CommandKind::Characters:
            answer = CharacterCommands::Describe();
            break;
        case CommandKind::Cheat:
            answer = CheatCommands::Run(command.text);
            break;
        default:
            break;
    }
    // A refusal becomes an error with the script's line number, and so counts in strict runs.
    if (!answer.ok) return Fail(line, answer.text);
    transcript_.Answer(answer.text);
    return true;
}

void HeadlessSession::PrintQuests() {
    game::QuestManager* quests = game::QuestManager::Instance();
    if (!quests) {
        transcript_.Answer("quests: no quest runner");
        return;
    }
    const auto& active = quests->ActiveQuests();
    transcript_.Answer("quests: " + std::to_string(active.size()) + " active");
    for (const auto& quest : active) {
        // An empty entry is passed over here but is part of the number printed above.
        if (!quest) continue;
        const int current = quest->CurrentStepIndex();
        std::string head = "  " + quest->QuestName();
        if (const game::QuestCategoryConfig* category = quest->Category())
            head += " [" + category->Name() + "]";
        head += ", reward " + std::to_string(quest->MoneyReward());
        // The index counts from 0, so 2 in a quest of five steps prints step 3 of 5.
        head +=
            ", step " + std::to_string(current + 1) + " of " + std::to_string(quest->steps.size());
        if (quest.get() == quests->FocusQuest()) head += " (focus)";
        transcript_.Answer(head);
        for (size_t i = 0; i < quest->steps.size(); ++i) {
            const game::QuestStepConfig* step = quest->steps[i].stepConfig.get();
            // A missing step keeps its own line, so that the rows below still match the step
            // number in the heading.
            if (!step) {
                transcript_.Answer("    [?] (no step)");
                continue;
            }
            // The current step is tested first, so it keeps its arrow even when it is already
            // done.
            const char* mark = int(i) == current ? "[>]" : step->IsDone() ? "[x]" : "[ ]";
            transcript_.Answer(std::string("    ") + mark + " " + step->StepDescription() + "  (" +
                               step->path() + ")");
        }
    }
}

void HeadlessSession::PrintStatus() {
    game::GameManager* gm = ExistingGameManager();
    if (!gm) {
        transcript_.Answer("status: no game manager");
        return;
    }
    const int level = gm->data.userLevelData.Level();
    game::QuestManager* quests = game::QuestManager::Instance();
    // No quest runner reads as no active quests, so that the rest of the status is still given.
    const size_t active = quests ? quests->ActiveQuests().size() : 0;
    transcript_.Answer(
        "status: level " + std::to_string(level + 1) + ", money " +
        std::to_string(gm->data.user.money) + ", stars " +
        std::to_string(gm->data.user.progressCollectible) + ", " + std::to_string(active) +
        " active quests, session " + std::to_string(gm->data.user.sessionPlayed) + ", game time " +
        Seconds(engine::Time::timeAsDouble()) + (game_.hasStarted() ? "" : " (still starting)"));
}

void HeadlessSession::PrintServices() {
    const services::ServiceHub* hub = game_.world().FindSystem<services::ServiceHub>();
    // A world without a hub is answered as one in which no service was called, not as an error.
    if (!hub) {
        transcript_.Answer("services: no service was called");
        return;
    }
    const services::CallLog& log = hub->log();
    std::string head = "services: " + std::to_string(log.calls().size()) + " calls";
    // The number above covers the calls still in the log; older ones that it dropped are counted
    // here.
    if (log.forgotten() > 0) head += " (" + std::to_string(log.forgotten()) + " older forgotten)";
    transcript_.Answer(head);
    for (const services::ServiceCall& call : log.calls())
        transcript_.Answer("  " + services::CallLog::Describe(call));
}

void HeadlessSession::PrintHelp() {
    transcript_.Answer("help: commands, one a line; '#' starts a comment:");
    for (const CommandInfo& info : ScriptCommands::List()) {
        std::string usage(info.usage);
        // Padded to 30 columns so that the summaries line up. Taking the larger size matters,
        // because resize would otherwise cut a longer usage short.
        usage.resize(std::max<size_t>(usage.size(), 30), ' ');
        transcript_.Answer("  " + usage + " " + std::string(info.summary));
    }
    transcript_.Answer("help: control paths name a device and one of its controls:");
    for (const DeviceInfo& device : ScriptCommands::Devices()) {
        std::string layout(device.layout);
        layout.resize(std::max<size_t>(layout.size(), 14), ' ');
        transcript_.Answer("  " + layout + " " + std::string(device.examples));
    }
}

}  // namespace lumora
