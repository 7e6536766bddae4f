// One start-up for every runner, headless or in a window: the data folder (locked for the run),
// the preference store, the world with the project's set-up, the start scene (whose managers
// start the game and load the gameplay scene in the background) and the session count. It
// raises `started` once the level has started, and quits through the application quit (the save
// point), saying whether the game was saved.
//
//   GameSession game;
//   if (auto problem = game.Open(options)) return problem->exitCode;
//   ... attach what watches or shows the world ...
//   game.started.Add(this, [] { ... });
//   if (auto problem = game.Start()) return problem->exitCode;
//   ... step game.world() ...
//   if (!game.Quit()) report(game.saveError());
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/session/ExitCode.h"
#include "app/session/GameFiles.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {
class EventGlobalManager;
class GameManager;
}  // namespace game

namespace lumora {

struct SessionOptions {
    std::filesystem::path dataDir;     // empty: the default data folder
    std::filesystem::path assetsDir;   // empty: found beside the executable, else the source's
    std::filesystem::path executable;  // where the game runs from, to find its assets
};

struct SessionProblem {
    // kCannotBegin (data folder, its lock, the store, the assets) or kNoStartScene.
    int exitCode = kCannotBegin;
    std::string text;
};

class GameSession {
public:
    // Game time of one frame where frames are counted (headless, scripted or bounded runs).
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Prepares the files, installs the store and makes the world; the problem when it cannot.
    std::optional<SessionProblem> Open(const SessionOptions& options);
    // Loads the start scene and counts the session.
    std::optional<SessionProblem> Start();

    // Raised once, at the end of the frame in which the level started (the gameplay scene
    // loaded and its after-load action ran).
    engine::Event<> started;
    bool hasStarted() const { return started_; }

    // The application pause (a save point when pausing); false when that save failed.
    bool SetPaused(bool paused);
    // The application quit (the save point) unless it happened already; false when the game
    // could not be saved then.
    bool Quit();
    bool quitting() const;
    // Why the last save point failed, as the store tells it.
    std::string saveError() const;

    // The world goes, then the store and the data folder's lock. The destructor does it too.
    void Close();

    engine::World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return files_.dataDir; }
    const std::filesystem::path& assets() const { return files_.assets; }
    // The session the saved game counts this run as; 0 before Start or without a game.
    int sessionCount() const { return sessionCount_; }

private:
    void AtEndOfFrame();
    void ListenForLevelStart();
    bool LastSavePointSaved() const;

    GameFiles files_;
    std::unique_ptr<InstalledStore> installed_;
    std::unique_ptr<engine::World> world_;
    engine::Ref<game::GameManager> gm_;
    engine::Ref<game::EventGlobalManager> hub_;
    int sessionCount_ = 0;
    bool loadFinished_ = false;
    bool started_ = false;
};

}  // namespace lumora
