// Switches the virtual cameras the scene camera follows (the player's head camera or an
// activity's fixed camera) and the first-person camera that draws the hands' layer.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game {

class CamController : public LMSingletonDestroy<CamController> {
public:
    engine::Ref<engine::VirtualCamera> playerCam;
    engine::Ref<engine::Camera> fpvCam;

    // Deactivates every camera switched to so far, activates `vCam` and remembers it. A camera
    // never switched to (the player's, live from the start) is left as it is.
    void SetVCamActive(engine::VirtualCamera* vCam);
    // As SetVCamActive, then `cb` after `changeTime` seconds of game time (the blend).
    void SetVCamActiveWithCallback(engine::VirtualCamera* vCam, std::function<void()> cb,
                                   float changeTime = 0.5f);
    void SetActivePlayerVCam();
    void SetActivePlayerVCamWithCallBack(std::function<void()> cb, float changeTime = 0.5f);
    void SetFPVCamActive(bool active);

    int SwitchedCameraCount() const { return static_cast<int>(_vCams.size()); }

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine CallAfter(float seconds, std::function<void()> cb);

    std::vector<engine::Ref<engine::VirtualCamera>> _vCams;
};

}  // namespace game
