// Hosts the billboard-ad SDK: starts it when ads are on and hands it the scene's main camera, at
// creation and after every scene load.
#pragma once

#include "game/utilities/LMBehaviour.h"

namespace game {

class BillboardAdInit : public LMBehaviour {
public:
    // Starts the SDK when GameManager::EnableAds.
    void Init();
    // Gives the SDK the current main camera.
    void SetCamera();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

}  // namespace game
