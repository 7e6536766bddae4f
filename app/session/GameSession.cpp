/*
 * Runs one game from opening its files to closing them. Open builds the files, the installed store
 * and the world in that order, Start loads the first scene, and Close undoes it all in reverse. In
 * between, a hook in the world calls back at each frame's end to see whether the level has
 * started. The save results come from the game manager, which may be absent.
 */
#include "app/session/GameSession.h"

#include <functional>
#include <utility>

#include "app/session/ProjectSetup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace lumora {

namespace {

// Runs the session's check at the end of every frame of its world.
class EndOfFrameHook final : public engine::System {
public:
    static constexpr engine::SystemSlot kSlot = engine::SystemSlot::Game;

    std::function<void()> run;
    void OnStage(engine::FrameStage stage, engine::World&) override {
        if (stage == engine::FrameStage::EndOfFrame && run) run();
    }
};

}  // namespace

GameSession::GameSession() = default;

GameSession::~GameSession() {
    Close();
}

std::optional<SessionProblem> GameSession::Open(const SessionOptions& options) {
    // Lets go of an earlier session first, its folder lock included, so the same folder can be
    // opened again.
    Close();
    if (auto problem =
            GameFiles::Open(options.dataDir, options.assetsDir, options.executable, files_)) {
        Close();
        return SessionProblem{kCannotBegin, *problem};
    }
    // The store is in place before the world is made, so code run by the world finds it.
    installed_ = std::make_unique<InstalledStore>(files_.store.get());
    world_ = std::make_unique<engine::World>();
    ProjectSetup::Apply(*world_, files_.assets);
    // The hook holds a bare `this`. The world that owns it is destroyed in Close, and the session
    // cannot be copied.
    world_->GetSystem<EndOfFrameHook>().run = [this] { AtEndOfFrame(); };
    return std::nullopt;
}

std::optional<SessionProblem> GameSession::Start() {
    if (!world_) return SessionProblem{kCannotBegin, "the game session is not open"};
    if (!engine::SceneManager::LoadScene(0)) {
        return SessionProblem{kNoStartScene, "the start scene " +
                                                 std::string(ProjectSetup::BuildList()[0]) +
                                                 " cannot be loaded (the reasons are above)"};
    }
    if (game::GameManager::HasInstance()) {
        gm_ = game::GameManager::Instance();
        sessionCount_ = gm_->data.user.sessionPlayed;
    }
    ListenForLevelStart();
    return std::nullopt;
}

// Called by Start and again at each frame's end until the level starts, because the hub may appear
// later than the first scene. Once hub_ is set, further calls do nothing, so the listener is added
// once.
void GameSession::ListenForLevelStart() {
    if (hub_ || !game::EventGlobalManager::HasInstance()) return;
    hub_ = game::EventGlobalManager::Instance();
    // The after-load action (the level start) runs right after this, within the same frame.
    hub_->OnFinishLoadScene.Add(this, [this] { loadFinished_ = true; });
}

void GameSession::AtEndOfFrame() {
    if (started_) return;
    ListenForLevelStart();
    if (!loadFinished_) return;
    // Set before the event is raised, so listeners already see hasStarted() as true.
    started_ = true;
    started.Invoke();
}

bool GameSession::LastSavePointSaved() const {
    // Without a game manager there is nothing to save, so nothing failed.
    return !gm_ || gm_->LastSavePointSaved();
}

bool GameSession::SetPaused(bool paused) {
    if (!world_) return true;
    // Read before the world changes its flag. Only a change from running to paused reports a save
    // result; resuming, or pausing twice, returns true whatever the last save did.
    const bool pauses = paused && !world_->platform().isPaused;
    world_->SetPaused(paused);
    return !pauses || LastSavePointSaved();
}

bool GameSession::Quit() {
    if (!world_) return true;
    world_->Quit();
    return LastSavePointSaved();
}

bool GameSession::quitting() const {
    return world_ && world_->platform().isQuitting;
}

std::string GameSession::saveError() const {
    if (files_.store && !files_.store->lastError().empty()) return files_.store->lastError();
    return "the reason is in the log";
}

// Runs from the destructor, at the start of Open and after a failed Open, so each step copes with
// what was never set. The listener and the references go while the world still exists, and the
// world goes while its store is still installed.
void GameSession::Close() {
    if (hub_) hub_->OnFinishLoadScene.Remove(this);
    hub_ = nullptr;
    gm_ = nullptr;
    world_.reset();
    installed_.reset();
    // The store closes before the lock lets another game in.
    files_.store.reset();
    files_.lock.Release();
    files_ = GameFiles{};
}

}  // namespace lumora
