// The player's frame loop and the three capability switches shared by walking and swimming:
// each frame the body moves when moving is on, turns when turning is on, and always reports
// its walking flag. Input comes through engine actions (the joystick's 2D value, the jump
// button) and the look pad's "Rotate" axis, the same controls the window, the headless runner
// and tests drive.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Animator;
class InputActionReference;
class Transform;
}  // namespace engine

namespace game {

class BoolEvent;

class PlayerMovementBase : public LMBehaviour {
public:
    // The look pad's axis.
    static inline const std::string kLookAxis = "Rotate";

    engine::Ref<engine::Animator> animator;
    // The camera pivot: pitch is its local rotation; camera viewpoints move it.
    engine::Ref<engine::Transform> cameraTrans;
    float moveSpeed = 1;
    // Look speed before the player's camera-speed setting.
    float rotateSpeed = 1;
    float jumpForce = 1;
    // Pitch limits, degrees.
    float minRotateAngle = -80;
    float maxRotateAngle = 80;
    engine::AssetRef<engine::InputActionReference> jumpInput;
    engine::AssetRef<engine::InputActionReference> moveInput;
    // Raised with the new value whenever jumping is allowed or forbidden.
    engine::AssetRef<BoolEvent> toggleJumpEvent;
    // Raised every frame in which the joystick is pushed past the dead zone.
    engine::Event<> onMove;

    bool CanMove() const { return _canMove; }
    bool CanRotate() const { return _canRotate; }
    bool CanJump() const { return _canJump; }
    float CurrentRotateSpeed() const { return _rotateSpeed; }
    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    // Takes the view's pitch and yaw from where the camera pivot and the body stand now.
    void CalculateCurrentPitchYaw();

    virtual void OnUpdate();
    virtual void SetMoveCapability(bool canMove);
    virtual void SetRotateCapability(bool canRotate);
    virtual void SetJumpCapability(bool canJump);
    void SetAllMovementCapability(bool value);
    // `rotateSpeed` times the saved camera speed.
    void UpdateRotateSpeed();

    engine::Transform* CameraTrans() const { return cameraTrans.get(); }
    // The joystick now (zero without the action).
    engine::Vector2 ReadMove() const;
    // The look pad's drag this frame.
    static engine::Vector2 ReadLook();

    void Update() override { OnUpdate(); }
    void Reflect(engine::Fields& f) override;

protected:
    virtual void UpdatePosition() = 0;
    virtual void UpdateRotation() = 0;
    virtual void UpdateMoveAnim() = 0;

    // Enables the authored actions (they are shared assets, so they stay enabled).
    void EnableInput();
    engine::InputAction* JumpAction() const;
    engine::InputAction* MoveAction() const;
    // Turns the body (yaw) and the camera pivot (pitch, within the limits) by this frame's look
    // drag; false, and nothing turned, when the drag is too small.
    bool TurnByLook();

    bool _canMove = true;
    bool _canRotate = true;
    bool _canJump = true;
    float _rotateSpeed = 1;
    float _pitch = 0;
    float _yaw = 0;
};

}  // namespace game
