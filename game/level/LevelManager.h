// Runs the saved level's quests. StartLevel reaches it through Init().
#pragma once

#include "game/utilities/LMSingleton.h"

namespace game {

class LevelManager : public LMSingleton<LevelManager> {
public:
    // Called by GameManager::StartLevel.
    void Init();
};

}  // namespace game
