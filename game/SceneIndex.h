#pragma once

namespace game {

// Scenes by build index.
enum class SceneIndex : int {
    None = -1,
    Splash = 0,
    Gameplay = 1,
};

}  // namespace game
