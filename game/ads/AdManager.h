// The one door to ads. Start-up starts the mediation SDK (Init) and, once the gameplay scene
// has loaded, the ad units (InitInterRewardBanner).
#pragma once

#include "game/utilities/Singleton.h"

namespace game {

class AdManager : public Singleton<AdManager> {
public:
    void Init();
    void InitInterRewardBanner();
};

}  // namespace game
