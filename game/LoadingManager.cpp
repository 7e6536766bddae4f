#include "game/LoadingManager.h"

#include <utility>

#include "engine/core/TypeRegistry.h"

namespace game {

void LoadingManager::SetSceneAction(SceneIndex scene, SceneAction action) {
    _sceneLoadedSpecialAction[scene] = std::move(action);
}

void LoadingManager::LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction) {
    if (action || overrideNullAction) SetSceneAction(type, std::move(action));
    // The loading routine, its bar and the scene-loaded event come with the scene loader.
}

LUMORA_REGISTER_COMPONENT(LoadingManager);

}  // namespace game
