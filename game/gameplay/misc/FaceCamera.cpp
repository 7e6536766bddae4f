/*
 * Copies the main camera's rotation each LateUpdate, so the sign stands parallel to the view
 * rather than pointing at the camera.
 */
#include "game/gameplay/misc/FaceCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

namespace game {

void FaceCamera::Start() {
    _camera = engine::Camera::main();
}

void FaceCamera::LateUpdate() {
    // A scene load brings a new camera.
    if (!_camera) _camera = engine::Camera::main();
    // With no main camera the sign keeps its last rotation.
    if (engine::Camera* camera = _camera.get())
        transform()->SetRotation(camera->transform()->rotation());
}

LUMORA_REGISTER_COMPONENT(game::FaceCamera);

}  // namespace game
