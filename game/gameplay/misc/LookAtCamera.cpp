/*
 * Copies the main camera's rotation instead of aiming at its position, so several such objects
 * stay parallel to each other. Without a main camera the object keeps the rotation it has.
 */
#include "game/gameplay/misc/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

namespace game {

void LookAtCamera::Start() {
    _camera = engine::Camera::main();
    Face();
}

void LookAtCamera::LateUpdate() {
    Face();
}

void LookAtCamera::Face() {
    // A scene load brings a new camera.
    if (!_camera) _camera = engine::Camera::main();
    if (engine::Camera* camera = _camera.get())
        transform()->SetRotation(camera->transform()->rotation());
}

LUMORA_REGISTER_COMPONENT(game::LookAtCamera);

}  // namespace game
