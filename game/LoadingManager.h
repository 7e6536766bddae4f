// Loads a scene in the background behind the loading screen. The new scene is held back until
// it is ready and, while an app-open ad may still appear, for up to 6 s; then memory is freed,
// the bar completes, the hub announces the scene and the action registered for it runs.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Routine.h"
#include "game/LoadingBar.h"
#include "game/SceneIndex.h"
#include "game/utilities/Singleton.h"

namespace game {

class LoadingManager : public Singleton<LoadingManager> {
public:
    using SceneAction = std::function<void()>;

    // Bar speeds in bar-lengths per second: following the load, then filling up.
    static constexpr float LoadingBarSpeed = 0.15f;
    static constexpr float FinishBarSpeed = 2.0f;
    // Load progress at which the engine holds a scene until activation.
    static constexpr float ActivationProgress = 0.9f;
    // Seconds of frame time a load waits for the first app-open ad while ads are on.
    static constexpr float AppOpenAdWait = 6.0f;

    // Stores the action run after `scene` loads, replacing any earlier one.
    void SetSceneAction(SceneIndex scene, SceneAction action);
    // An empty `action` keeps the registered one unless `overrideNullAction` clears it. While a
    // load runs, another is refused (logged) and changes nothing.
    void LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction);
    bool IsLoading() const;

    // The loading screen's bar (the manager's own while the UI has no loading screen).
    LoadingBar& loadingBar();
    // Whether the first app-open ad has been shown; by default the ad manager's answer.
    void SetFirstOpenAdShownQuery(std::function<bool()> query) {
        _firstOpenAdShown = std::move(query);
    }

private:
    engine::Routine LoadSceneRoutine(SceneIndex scene);
    bool ShowedFirstOpenAd() const;
    void RunSceneAction(SceneIndex scene);

    std::map<SceneIndex, SceneAction> _sceneLoadedSpecialAction;
    LoadingBar _loadingBar;
    std::function<bool()> _firstOpenAdShown;
    engine::RoutineHandle _loadingRoutine;
    bool _loading = false;
};

}  // namespace game
