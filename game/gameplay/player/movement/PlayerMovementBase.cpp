/*
 * Turns look drags into view angles and gates each frame's work by the capability switches,
 * leaving the actual moving to the subclass. The stored pitch and yaw are targets that TurnByLook
 * shifts and eases body and pivot toward. Code that turns either of them by other means must call
 * CalculateCurrentPitchYaw afterwards, or the next drag pulls the view back.
 */
#include "game/gameplay/player/movement/PlayerMovementBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionReference.h"
#include "engine/input/TouchPad.h"
#include "game/GameManager.h"
#include "game/data/SettingData.h"
#include "game/events/so/BoolEvent.h"

namespace game {

namespace {
// Compared with the squared turn in degrees: a change of 0.2 gives 0.04 and is ignored, 0.3 gives
// 0.09 and turns the view.
constexpr float kLookThreshold = 0.05f;
constexpr float kLookSlerpRate = 30;
}  // namespace

void PlayerMovementBase::CalculateCurrentPitchYaw() {
    if (cameraTrans) _pitch = cameraTrans->localEulerAngles().x;
    _yaw = Transform()->eulerAngles().y;
}

bool PlayerMovementBase::TurnByLook() {
    using engine::QuaternionMath;
    const engine::Vector2 look = ReadLook();
    const float pitchChange = -look.y * _rotateSpeed;
    const float yawChange = look.x * _rotateSpeed;
    if (pitchChange * pitchChange + yawChange * yawChange <= kLookThreshold) return false;
    _pitch += pitchChange;
    // Angles read back from a transform can be above 180. A pitch of 350 plus 5 is 355 and becomes
    // -5; without this step the clamp would throw it to the upper limit.
    if (_pitch > 180) _pitch -= 360;
    _pitch = std::clamp(_pitch, minRotateAngle, maxRotateAngle);
    _yaw += yawChange;
    // Only frames with input move the view toward its target.
    const float t = engine::Time::deltaTime() * kLookSlerpRate;
    engine::Transform* body = Transform();
    body->SetRotation(
        QuaternionMath::Slerp(body->rotation(), QuaternionMath::Euler(0, _yaw, 0), t));
    if (cameraTrans) {
        cameraTrans->SetLocalRotation(QuaternionMath::Slerp(
            cameraTrans->localRotation(), QuaternionMath::Euler(_pitch, 0, 0), t));
    }
    return true;
}

void PlayerMovementBase::OnUpdate() {
    // Moving comes first, so the stick acts along the facing from before this frame's drag. The
    // animation call is not gated, so the walking flag can still clear once moving is off.
    if (_canMove) UpdatePosition();
    if (_canRotate) UpdateRotation();
    UpdateMoveAnim();
}

void PlayerMovementBase::SetMoveCapability(bool canMove) {
    _canMove = canMove;
}

void PlayerMovementBase::SetRotateCapability(bool canRotate) {
    _canRotate = canRotate;
}

void PlayerMovementBase::SetJumpCapability(bool canJump) {
    _canJump = canJump;
    // The flag is already set when listeners run, and a repeated call with the same value raises
    // the event again.
    if (toggleJumpEvent) toggleJumpEvent->RaiseEvent(canJump);
}

void PlayerMovementBase::SetAllMovementCapability(bool value) {
    // These are virtual calls, so a subclass's additions run too, such as PlayerMovement reading
    // pitch and yaw again.
    SetMoveCapability(value);
    SetRotateCapability(value);
    SetJumpCapability(value);
}

void PlayerMovementBase::UpdateRotateSpeed() {
    // Before any saved game exists the setting has its fresh value.
    const float cameraSpeed = GameManager::HasInstance()
                                  ? GameManager::Instance()->data.setting.cameraSpeed
                                  : SettingData{}.cameraSpeed;
    // The product is stored, so a change to either factor counts only after the next call. A
    // rotateSpeed of 2 with a camera speed of 1.5 gives 3.
    _rotateSpeed = rotateSpeed * cameraSpeed;
}

engine::InputAction* PlayerMovementBase::JumpAction() const {
    return jumpInput ? jumpInput->action() : nullptr;
}

engine::InputAction* PlayerMovementBase::MoveAction() const {
    return moveInput ? moveInput->action() : nullptr;
}

void PlayerMovementBase::EnableInput() {
    if (engine::InputAction* move = MoveAction()) move->Enable();
    if (engine::InputAction* jump = JumpAction()) jump->Enable();
}

engine::Vector2 PlayerMovementBase::ReadMove() const {
    engine::InputAction* move = MoveAction();
    return move ? move->ReadValue<engine::Vector2>() : engine::Vector2{0, 0};
}

engine::Vector2 PlayerMovementBase::ReadLook() {
    return engine::TouchPad::GetAxis(kLookAxis);
}

void PlayerMovementBase::Reflect(engine::Fields& f) {
    f("animator", animator)("cameraTrans", cameraTrans)("moveSpeed", moveSpeed)(
        "rotateSpeed", rotateSpeed)("jumpForce", jumpForce)("minRotateAngle", minRotateAngle)(
        "maxRotateAngle", maxRotateAngle)("jumpInput", jumpInput)("moveInput", moveInput)(
        "toggleJumpEvent", toggleJumpEvent);
}

}  // namespace game
