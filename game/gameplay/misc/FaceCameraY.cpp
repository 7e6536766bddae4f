/*
 * Copies only the main camera's yaw onto the object each LateUpdate.
 */
#include "game/gameplay/misc/FaceCameraY.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

namespace game {

void FaceCameraY::Start() {
    _camera = engine::Camera::main();
}

void FaceCameraY::LateUpdate() {
    // A scene load brings a new camera.
    if (!_camera) _camera = engine::Camera::main();
    // The other two angles are set to zero: a camera at (30, 90, 0) gives (0, 90, 0). With no main
    // camera the marker keeps its rotation.
    if (engine::Camera* camera = _camera.get())
        transform()->SetEulerAngles({0, camera->transform()->eulerAngles().y, 0});
}

LUMORA_REGISTER_COMPONENT(game::FaceCameraY);

}  // namespace game
