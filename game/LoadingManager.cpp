/*
 * LoadScene accepts one load at a time and starts LoadSceneRoutine, which drives the engine's
 * asynchronous load, the bar and the wait for the first ad. Activation is held back until both the
 * load and the ad wait allow it. On success the finish event fires first and the scene's
 * registered action runs after it; on failure neither happens. _loading and the routine handle
 * together tell whether a load is under way.
 */
#include "game/LoadingManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILoading.h"
#include "game/utilities/Yielders.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace game {

namespace {

// Hands the memory freed by the old scene back to the system.
void ReleaseUnusedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void LoadingManager::SetSceneAction(SceneIndex scene, SceneAction action) {
    _sceneLoadedSpecialAction[scene] = std::move(action);
}

bool LoadingManager::IsLoading() const {
    if (!_loading) return false;
    engine::World* world = engine::World::Current();
    // The flag alone is not enough: a routine stopped from outside never clears it, and would
    // block every later load.
    return world && world->routines().IsRunning(_loadingRoutine);
}

LoadingBar& LoadingManager::loadingBar() {
    GUIManager* gui = GUIManager::HasInstance() ? GUIManager::Instance() : nullptr;
    return gui && gui->loadingUi ? gui->loadingUi->bar() : _loadingBar;
}

void LoadingManager::LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction) {
    if (IsLoading()) {
        engine::Log::Warning("LoadingManager: a scene is already loading; scene " +
                             std::to_string(static_cast<int>(type)) + " is not loaded");
        return;
    }
    // An empty action with overrideNullAction set is stored as an empty entry, which
    // RunSceneAction skips.
    if (action || overrideNullAction) SetSceneAction(type, std::move(action));
    loadingBar().SetValue(0);
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnStartLoadScene.Invoke();
    _loading = true;
    _loadingRoutine = StartRoutine(LoadSceneRoutine(type));
    // Covers a routine that ended at once or never started, keeping the flag in step with it.
    if (!engine::World::Current()->routines().IsRunning(_loadingRoutine)) _loading = false;
}

bool LoadingManager::ShowedFirstOpenAd() const {
    if (_firstOpenAdShown) return _firstOpenAdShown();
    // Without an ad manager the answer is false, so with ads on a load waits out the full
    // AppOpenAdWait.
    return AdManager::HasInstance() && AdManager::Instance()->showedFirstOpenAd;
}

engine::Routine LoadingManager::LoadSceneRoutine(SceneIndex scene) {
    co_await Yielders::Get(0.1f);

    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(static_cast<int>(scene));
    // Set before the first progress check, so the new scene cannot replace the old one while the
    // ad may still appear.
    load->SetAllowSceneActivation(false);
    float appOpenWait = 0;
    while (!load->isDone() || (GameManager::EnableAds() && !ShowedFirstOpenAd())) {
        // A scene that cannot load never gets to 90 %: stop waiting for it.
        if (load->isDone() && !load->succeeded()) break;
        // Restarted each frame from the current value toward the latest progress. At 0.15 per
        // second the bar needs 6 s to go from 0 to 0.9, however fast the load is.
        loadingBar().Progress(load->progress(), LoadingBarSpeed);
        if (ShowedFirstOpenAd() || !GameManager::EnableAds()) {
            // Any value above AppOpenAdWait ends the ad wait, so only the load progress still
            // counts.
            appOpenWait = 999;
        } else {
            appOpenWait += engine::Time::deltaTime();
        }
        if (load->progress() >= ActivationProgress && appOpenWait > AppOpenAdWait) {
            load->SetAllowSceneActivation(true);
            // Needed when the wait ran out without an ad: the loop condition alone would then keep
            // looping although the scene is done.
            if (load->isDone()) break;
        }
        co_await engine::NextFrame{};
    }
    if (!load->succeeded()) {
        // The old scene stays; nothing is announced and no action runs.
        engine::Log::Error("LoadingManager: scene " + std::to_string(static_cast<int>(scene)) +
                           " could not be loaded");
        _loading = false;
        co_return;
    }

    ReleaseUnusedMemory();
    // At 2 bar-lengths per second even an empty bar fills in 0.5 s, which is the wait that
    // follows.
    loadingBar().Progress(1, FinishBarSpeed);
    co_await engine::WaitForSeconds{0.5f};

    // Cleared before the event and the action, so either of them can start another load without
    // being refused.
    _loading = false;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnFinishLoadScene.Invoke();
    RunSceneAction(scene);
}

void LoadingManager::RunSceneAction(SceneIndex scene) {
    auto found = _sceneLoadedSpecialAction.find(scene);
    if (found == _sceneLoadedSpecialAction.end() || !found->second) return;
    // A copy: the action may register a new one for its own scene while it runs.
    SceneAction action = found->second;
    action();
}

LUMORA_REGISTER_COMPONENT(LoadingManager);

}  // namespace game
