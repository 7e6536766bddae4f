// Hosts the billboard-ad SDK: starts it and hands it the scene's main camera.
#pragma once

#include "game/utilities/LMBehaviour.h"

namespace game {

class BillboardAdInit : public LMBehaviour {
public:
    void Init();
    void SetCamera();
};

}  // namespace game
