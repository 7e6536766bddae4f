// Runs the headless game's commands against a running world: advances frames of game time,
// marks quest steps done, moves money and stars, prints state, pauses, saves, quits, feeds
// input through the injector and clicks UI buttons by path. Every command answers with a line.
#pragma once

#include <chrono>
#include <csignal>
#include <string>

#include "app/headless/ScriptCommand.h"
#include "engine/input/InputInjector.h"

namespace engine {
class World;
}

namespace game {
class QuestStepConfig;
}

namespace lumora {

class GameEvents;
class QuestRewardStandIn;
class Transcript;

class HeadlessSession {
public:
    static constexpr float kFrameSeconds = 1.0f / ScriptCommands::kFramesPerSecond;

    HeadlessSession(engine::World& world, Transcript& transcript, GameEvents& events,
                    QuestRewardStandIn& rewards, bool realtime,
                    const volatile std::sig_atomic_t* interrupted = nullptr);

    // Answers the command; false (with an error naming `line`) when it could not be carried out.
    bool Execute(const ScriptCommand& command, int line);

    // Steps up to `frames` frames; stops early once the game quits. Returns the frames run.
    long long RunFrames(long long frames);
    // Steps frames until the game has started or `seconds` of game time have passed.
    bool RunUntilStarted(double seconds);

    // After a quit command, or when something in the game asked to quit.
    bool quitting() const;
    // When the process was asked to stop (Ctrl-C, a terminate signal).
    bool interrupted() const { return interrupted_ && *interrupted_ != 0; }
    // Quits through the application quit (the save point) unless that already happened.
    void Quit();

    long long framesRun() const { return framesRun_; }

private:
    void AfterFrameOrCommand();
    bool Fail(int line, const std::string& text);
    game::QuestStepConfig* FindStep(const std::string& id, std::string& error);

    bool Done(const ScriptCommand& command, int line);
    bool Money(const ScriptCommand& command, int line);
    bool Stars(const ScriptCommand& command, int line);
    bool Input(const ScriptCommand& command, int line);
    void PrintQuests();
    void PrintStatus();
    void PrintHelp();
    void PrintServices();

    engine::World& world_;
    Transcript& transcript_;
    GameEvents& events_;
    QuestRewardStandIn& rewards_;
    engine::InputInjector input_;
    bool realtime_;
    const volatile std::sig_atomic_t* interrupted_;
    bool quitAsked_ = false;
    long long framesRun_ = 0;
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace lumora
