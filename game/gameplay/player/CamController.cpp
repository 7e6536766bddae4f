/*
 * Swaps virtual cameras by turning off those it has switched to before and turning on the
 * requested one. The player-camera methods make the same switch with playerCam, and the callback
 * versions add a routine that waits before calling back. The first-person camera stands apart: it
 * is enabled or disabled without touching the list.
 */
#include "game/gameplay/player/CamController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/utilities/Yielders.h"

namespace game {

void CamController::SetVCamActive(engine::VirtualCamera* vCam) {
    if (!vCam) {
        // Switching the live camera off for nothing would leave the view without a camera.
        engine::Log::Warning("CamController: no camera to switch to");
        return;
    }
    // The requested camera may be in this list too, so it has to be activated after the loop.
    for (const auto& cam : _vCams)
        if (cam) cam->gameObject()->SetActive(false);
    vCam->gameObject()->SetActive(true);
    // Cameras destroyed since are dropped on the way, so the list holds only live ones.
    std::erase_if(_vCams, [](const auto& cam) { return !cam; });
    const bool known = std::any_of(_vCams.begin(), _vCams.end(),
                                   [vCam](const auto& cam) { return cam.get() == vCam; });
    if (!known) _vCams.emplace_back(vCam);
}

void CamController::SetVCamActiveWithCallback(engine::VirtualCamera* vCam, std::function<void()> cb,
                                              float changeTime) {
    SetVCamActive(vCam);
    // Started even when the switch was refused for a null camera, so a caller waiting on the
    // callback still gets it.
    StartRoutine(CallAfter(changeTime, std::move(cb)));
}

engine::Routine CamController::CallAfter(float seconds, std::function<void()> cb) {
    // The callback is a by-value parameter, so the coroutine keeps its own copy alive across the
    // wait.
    co_await Yielders::Get(seconds);
    if (cb) cb();
}

void CamController::SetActivePlayerVCam() {
    SetVCamActive(playerCam.get());
}

void CamController::SetActivePlayerVCamWithCallBack(std::function<void()> cb, float changeTime) {
    SetVCamActiveWithCallback(playerCam.get(), std::move(cb), changeTime);
}

void CamController::SetFPVCamActive(bool active) {
    if (fpvCam) fpvCam->SetEnabled(active);
}

void CamController::Reflect(engine::Fields& f) {
    f("playerCam", playerCam)("fpvCam", fpvCam);
}

LUMORA_REGISTER_COMPONENT(CamController);
LUMORA_REGISTER_OPERATION(CamController, SetActivePlayerVCam);
LUMORA_REGISTER_OPERATION(CamController, SetFPVCamActive);

}  // namespace game
