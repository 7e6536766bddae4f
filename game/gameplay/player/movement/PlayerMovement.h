// Walking with its view handling: the body on a character controller, yaw on the body and pitch
// on the camera pivot, glides to seats, turns toward objects and camera viewpoints.
//
// The body has one motion at a time. A glide (GetToLocation) or a turn (LookAt,
// RotateLookDirection) kills the glide or turn running, and so does disabling the component. A
// killed motion does not call its onComplete; a killed glide gives back at once what it took
// (collider on, moving, turning and jumping on), so the player is never left stuck. A glide that
// replaces a glide keeps them off for its own run.
#pragma once

#include <functional>
#include <map>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/player/movement/PlayerMovementBase.h"
#include "game/gameplay/player/movement/VCamLocation.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace game {

class KickTrigger;

class PlayerMovement : public PlayerMovementBase {
public:
    static constexpr float kDefaultMoveTime = 0.35f;
    static constexpr float kLookAtTime = 0.3f;
    static constexpr float kLookAtPitchLimit = 60;

    engine::Ref<engine::CharacterController> controller;
    // The foot trigger of the ball games; it reads the player's velocity.
    engine::Ref<KickTrigger> kickTrigger;
    std::map<VCamLocation, engine::Ref<engine::Transform>> camLocationMap;
    // The parent space of the camera pivot.
    engine::Ref<engine::Transform> vCamsContainer;

    // Its forward axis is the body's facing (LookAt, objects that face the player).
    engine::Transform* ForwardPoint() const { return _forwardPoint.get(); }
    void SetForwardPoint(engine::Transform* point) { _forwardPoint = point; }
    // The body's centre (the tutorial line's anchor).
    engine::Transform* CenterPoint() const { return _centerPoint.get(); }
    void SetCenterPoint(engine::Transform* point) { _centerPoint = point; }

    engine::Vector3 Position() const;
    engine::Vector3 GetVelocity() const;
    VCamLocation CurrentCamLocation() const { return _currentCamLocation; }
    bool IsGliding() const { return _glideMove.alive(); }
    bool IsTurning() const { return _lookAtSequence.alive() || _rotateLookTween.alive(); }

    void Jump();
    // Glides to the position and rotation of `point`.
    void GetToLocation(engine::Transform* point, std::function<void()> onComplete = {},
                       float moveTime = kDefaultMoveTime);
    // Collider and the three capabilities off, then the body to `position`, the pivot's world
    // rotation to `rotation` and the body's yaw to its yaw, together over `moveTime`; at the end
    // everything back on and `onComplete`.
    void GetToLocation(const engine::Vector3& position, const engine::Quaternion& rotation,
                       std::function<void()> onComplete = {}, float moveTime = kDefaultMoveTime);
    // Turns the body to look along `lookDirection` over `moveTime`.
    void RotateLookDirection(const engine::Vector3& lookDirection,
                             float moveTime = kDefaultMoveTime);
    // Turns body and view toward the point over 0.3 s (pitch within ±60 degrees), then calls
    // `onComplete`.
    void LookAt(const engine::Vector3& targetPosition, std::function<void()> onComplete = {});
    // Moves the pivot to an authored viewpoint (and, when asked, its rotation) over
    // `changeTime`; nothing when it is the viewpoint in use or has no point.
    void ChangeCamLocation(VCamLocation newLocation, float changeTime = kDefaultMoveTime,
                           bool changeRotation = false);
    void ToggleResetCamWhenMove(bool resetCamWhenMove);
    void SetRotateCapability(bool canRotate) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

protected:
    void UpdatePosition() override;
    void UpdateRotation() override;
    void UpdateMoveAnim() override;

private:
    void OnJumpPerformed(const engine::InputAction::CallbackContext& context);
    void ReportTutorialStep(const char* id, bool& reported);
    // Ends the glide and turn running. With `restore`, a killed glide switches back on what it
    // switched off, and a killed turn lets turning on again.
    void KillBodyMotion(bool restore);
    void SetColliderEnabled(bool enabled);

    engine::Ref<engine::Transform> _forwardPoint;
    engine::Ref<engine::Transform> _centerPoint;
    VCamLocation _currentCamLocation = VCamLocation::Default;
    engine::Tween _changeCamLocationTween;
    engine::Tween _changeCamRotationTween;
    engine::Tween _glideMove;
    engine::Tween _glidePivot;
    engine::Tween _glideBody;
    engine::Sequence _lookAtSequence;
    engine::Tween _rotateLookTween;
    engine::Vector3 _playerVelocity{0, 0, 0};
    bool _resetCamWhenMove = true;
    bool _reportedFirstMove = false;
    bool _reportedFirstRotate = false;
};

}  // namespace game
