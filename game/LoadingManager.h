// Loads scenes behind the loading screen and runs the action registered for each scene.
#pragma once

#include <functional>
#include <map>

#include "game/SceneIndex.h"
#include "game/utilities/Singleton.h"

namespace game {

class LoadingManager : public Singleton<LoadingManager> {
public:
    using SceneAction = std::function<void()>;

    // Stores the action run after `scene` loads, replacing any earlier one.
    void SetSceneAction(SceneIndex scene, SceneAction action);
    // An empty `action` keeps the registered one unless `overrideNullAction` clears it.
    void LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction);

private:
    std::map<SceneIndex, SceneAction> _sceneLoadedSpecialAction;
};

}  // namespace game
