// Carries out the script reader's commands against a running game: advances frames of game
// time, marks quest steps done, moves money and stars, prints state, pauses, saves, quits,
// feeds input through the injector, clicks UI buttons by path and plays the player by
// interaction (walk to, aim at, tap, press a button, inspect). Every command answers with a
// line. The headless game runs it on its own world; the window runs it with a script, each
// frame drawn.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/headless/ClockCommand.h"
#include "app/headless/PlayerDriver.h"
#include "app/headless/ScriptCommand.h"
#include "engine/input/InputInjector.h"

namespace game {
class QuestStepConfig;
}

namespace lumora {

class GameEvents;
class GameSession;
class Transcript;

struct CommandOptions {
    bool realtime = false;  // pace frames at 60 a second of wall time
    // Set from a signal handler to quit (a save point) at the next frame or command.
    const volatile std::sig_atomic_t* interrupted = nullptr;
    // Steps one frame of kFrameSeconds; false once no more frames can run (the window closed).
    // Empty: the world steps on its own.
    std::function<bool()> stepFrame;
    // Draws the next frame into a PNG file; the error, or empty when it was written. Empty: the
    // game draws nothing (headless).
    std::function<std::string(const std::string& file)> screenshot;
};

struct PlayOptions {
    std::istream* commands = nullptr;  // null: none
    long long frames = 0;              // frames after start-up, before any command
    bool strict = false;               // stop at the first bad command
    double startTimeoutSeconds = 60;   // game time allowed for the start-up
};

struct PlayResult {
    bool started = false;
    long long startupFrames = 0;
    long long framesRun = 0;  // after start-up
    bool stoppedAtError = false;
    bool saved = true;  // the quit save point reached storage
};

class HeadlessSession {
public:
    static constexpr float kFrameSeconds = 1.0f / ScriptCommands::kFramesPerSecond;

    HeadlessSession(GameSession& game, Transcript& transcript, GameEvents& events,
                    CommandOptions options = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Waits for the level start, runs the frames, carries out the commands until they end or
    // the game quits, then quits through the save point and says why the run ended.
    PlayResult Play(const PlayOptions& options);

    // Answers the command; false (with an error naming `line`) when it could not be carried out.
    bool Execute(const ScriptCommand& command, int line);

    // Steps up to `frames` frames; stops early once the game quits. Returns the frames run.
    long long RunFrames(long long frames);
    // Steps frames until the game has started or `seconds` of game time have passed.
    bool RunUntilStarted(double seconds);

    // After a quit command, when something in the game asked to quit, or the window closed.
    bool quitting() const;
    // When the process was asked to stop (Ctrl-C, a terminate or hang-up signal).
    bool interrupted() const { return interrupted_ && *interrupted_ != 0; }
    // Quits through the application quit (the save point) unless that already happened; false
    // when the game could not be saved.
    bool Quit();

    long long framesRun() const { return framesRun_; }

private:
    void AfterFrameOrCommand();
    bool Fail(int line, const std::string& text);
    game::QuestStepConfig* FindStep(const std::string& id, std::string& error);

    bool Done(const ScriptCommand& command, int line);
    bool Money(const ScriptCommand& command, int line);
    bool Stars(const ScriptCommand& command, int line);
    bool Input(const ScriptCommand& command, int line);
    bool Play(const ScriptCommand& command, int line);
    bool Pause(int line);
    void PrintQuests();
    void PrintStatus();
    void PrintHelp();
    void PrintServices();

    GameSession& game_;
    Transcript& transcript_;
    GameEvents& events_;
    engine::InputInjector input_;
    PlayerDriver driver_;
    bool realtime_;
    const volatile std::sig_atomic_t* interrupted_;
    std::function<bool()> stepFrame_;
    std::function<std::string(const std::string&)> screenshot_;
    bool quitDone_ = false;
    bool saved_ = true;
    bool frontEndStopped_ = false;
    long long framesRun_ = 0;
    std::chrono::steady_clock::time_point nextFrame_{};
    ClockCommand clock_;
};

}  // namespace lumora
