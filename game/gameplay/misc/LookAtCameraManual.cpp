/*
 * Copies the main camera's rotation once per call, so later camera turns go unfollowed until
 * FaceCamera runs again. The camera is looked up when none is held.
 */
#include "game/gameplay/misc/LookAtCameraManual.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

namespace game {

void LookAtCameraManual::FaceCamera() {
    if (!_camera) _camera = engine::Camera::main();
    if (engine::Camera* camera = _camera.get())
        transform()->SetRotation(camera->transform()->rotation());
}

LUMORA_REGISTER_COMPONENT(game::LookAtCameraManual);
LUMORA_REGISTER_OPERATION(game::LookAtCameraManual, FaceCamera);

}  // namespace game
