// Starts the cloud services when the game starts.
#pragma once

#include "game/utilities/Singleton.h"

namespace game {

class GameServices : public Singleton<GameServices> {
public:
    // Called by GameManager when it starts.
    void Init();
};

}  // namespace game
