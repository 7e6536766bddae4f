#pragma once

namespace game {

// Scenes by build index: the start scene with the managers and the loading screen, then the
// house.
enum class SceneIndex : int {
    None = -1,
    Splash = 0,
    Gameplay = 1,
};

}  // namespace game
