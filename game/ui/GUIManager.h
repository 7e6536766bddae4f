// The panel manager. Start-up reaches it through Init(); the panels, layers and loading screen
// come with the user interface.
#pragma once

#include "game/utilities/Singleton.h"

namespace game {

class GUIManager : public Singleton<GUIManager> {
public:
    // Called once by GameManager while it is created.
    void Init();
};

}  // namespace game
