/*
 * Walks the player on a character controller and lets tweens take the body over for glides and
 * turns. Each frame the stick and the accumulated vertical speed become one controller move, and a
 * look drag turns body and pivot. A glide or LookAt switches off what would compete with it and
 * gives it back at its end or, when cut short, through KillBodyMotion, which judges by the live
 * tween handles what is owed. Camera viewpoint tweens run apart from these body motions.
 */
#include "game/gameplay/player/movement/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/AnalyticManager.h"
#include "game/AnimatorParam.h"
#include "game/GameManager.h"
#include "game/TutFunnelParam.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/interact_items/garden/KickTrigger.h"

namespace game {

namespace {
using engine::QuaternionMath;
using engine::Vector3;
using engine::VectorMath;

constexpr float kMoveThreshold = 0.1f;
constexpr float kMovingSpeedSqr = 0.1f;
}  // namespace

void PlayerMovement::Awake() {
    if (!controller) controller = GetComponent<engine::CharacterController>();
}

engine::Vector3 PlayerMovement::Position() const {
    return controller ? controller->transform()->position() : transform()->position();
}

engine::Vector3 PlayerMovement::GetVelocity() const {
    return controller ? controller->velocity() : Vector3{0, 0, 0};
}

void PlayerMovement::SetColliderEnabled(bool enabled) {
    if (controller) controller->SetEnabled(enabled);
}

// ---- Frame ----

void PlayerMovement::UpdatePosition() {
    if (!controller) return;
    const float dt = engine::Time::deltaTime();
    // Only a falling speed is cleared on the ground. The upward speed that Jump() has just added
    // must survive this line, or the jump would end before its first move.
    if (_playerVelocity.y < 0 && controller->isGrounded()) _playerVelocity.y = 0;
    const engine::Vector2 input = ReadMove();
    const Vector3 direction = Transform()->TransformDirection(Vector3(input.x, 0, input.y));
    _playerVelocity.y += engine::Physics::gravity().y * dt;
    // Gravity is in the move too, so the body is pressed to the floor while standing.
    const Vector3 motion(direction.x, _playerVelocity.y, direction.z);
    if (VectorMath::Magnitude(motion) > kMoveThreshold) {
        // moveSpeed scales the whole vector, height included: with a vertical speed of 2 and
        // moveSpeed 3 the body is sent up at 6 units per second.
        controller->Move(motion * dt * moveSpeed);
        ReportTutorialStep(TutFunnelParam::FirstMove.c_str(), _reportedFirstMove);
    }
    // Tests the stick alone, because the motion above also holds gravity and would count a fall as
    // walking. Asking for Default on every such frame is cheap, as ChangeCamLocation returns at
    // once when it is already current.
    if (VectorMath::Magnitude(input) > kMoveThreshold) {
        onMove.Invoke();
        if (_resetCamWhenMove) ChangeCamLocation(VCamLocation::Default, kDefaultMoveTime, false);
    }
}

void PlayerMovement::UpdateRotation() {
    if (!TurnByLook()) return;
    ReportTutorialStep(TutFunnelParam::FirstRotate.c_str(), _reportedFirstRotate);
}

void PlayerMovement::UpdateMoveAnim() {
    if (!animator) return;
    const Vector3 v = GetVelocity();
    // Height is left out, so a jump on the spot is not walking. The limit is a squared speed: 0.3
    // along x and 0.2 along z give 0.13 and set the flag, while 0.3 along x alone gives 0.09 and
    // clears it.
    animator->SetBool(AnimatorParam::IsMoving, v.x * v.x + v.z * v.z > kMovingSpeedSqr);
}

void PlayerMovement::ReportTutorialStep(const char* id, bool& reported) {
    // The funnel keeps each step once per saved game; this only spares the lookup every frame.
    if (reported || !GameManager::HasInstance()) return;
    reported = true;
    AnalyticManager::TrackTutFunnel(id);
}

// ---- Jump ----

void PlayerMovement::OnJumpPerformed(const engine::InputAction::CallbackContext&) {
    Jump();
}

void PlayerMovement::Jump() {
    if (!controller || !controller->isGrounded() || !_canJump) return;
    // A jumpForce of 4 adds an upward speed of 2. A negative force counts as zero, since its root
    // would be NaN and spoil every later move.
    _playerVelocity.y += std::sqrt(std::max(jumpForce, 0.0f));
}

// ---- Capabilities ----

void PlayerMovement::SetRotateCapability(bool canRotate) {
    PlayerMovementBase::SetRotateCapability(canRotate);
    // A tween may have turned the body or pivot while turning was off. Without a fresh reading the
    // first drag would swing the view back toward the old angles.
    if (canRotate) CalculateCurrentPitchYaw();
}

void PlayerMovement::ToggleResetCamWhenMove(bool resetCamWhenMove) {
    _resetCamWhenMove = resetCamWhenMove;
}

// ---- Body motions ----

void PlayerMovement::KillBodyMotion(bool restore) {
    // Both are read before the kills, which end the handles that tell what is switched off.
    // RotateLookDirection needs no such flag, as its tween holds no switch.
    const bool wasGliding = _glideMove.alive();
    const bool wasLookingAt = _lookAtSequence.alive();
    _glideMove.Kill();
    _glidePivot.Kill();
    _glideBody.Kill();
    _lookAtSequence.Kill();
    _rotateLookTween.Kill();
    _glideMove = {};
    _glidePivot = {};
    _glideBody = {};
    _lookAtSequence = {};
    _rotateLookTween = {};
    if (!restore) return;
    if (wasGliding) {
        SetColliderEnabled(true);
        SetAllMovementCapability(true);
    } else if (wasLookingAt) {
        SetRotateCapability(true);
    }
}

void PlayerMovement::GetToLocation(engine::Transform* point, std::function<void()> onComplete,
                                   float moveTime) {
    // A null point leaves a running motion alone, and onComplete is not called.
    if (!point) {
        engine::Log::Warning("PlayerMovement: no place to glide to");
        return;
    }
    GetToLocation(point->position(), point->rotation(), std::move(onComplete), moveTime);
}

void PlayerMovement::GetToLocation(const engine::Vector3& position,
                                   const engine::Quaternion& rotation,
                                   std::function<void()> onComplete, float moveTime) {
    // A glide replacing a glide keeps what the first switched off; anything else is given back.
    KillBodyMotion(!_glideMove.alive());
    // With moving and turning off, the frame loop stops writing the body's transform and leaves it
    // to the tweens.
    SetColliderEnabled(false);
    SetMoveCapability(false);
    SetRotateCapability(false);
    SetJumpCapability(false);

    engine::Transform* body = Transform();
    // The body takes only the yaw and stays upright, while the pivot takes the whole rotation. For
    // a seat at pitch 20 and yaw 90 the body turns to 90 and the pitch is left to the pivot.
    const float yaw = QuaternionMath::EulerAngles(rotation).y;
    // The body turns before the pivot each frame, so the pivot's world rotation lands exactly,
    // and the move ends last, so the capabilities come back on the final pose.
    _glideBody = engine::TransformTweens::Rotate(body, QuaternionMath::Euler(0, yaw, 0), moveTime);
    if (cameraTrans)
        _glidePivot = engine::TransformTweens::Rotate(cameraTrans.get(), rotation, moveTime);
    _glideMove = engine::TransformTweens::Move(body, position, moveTime)
                     .LinkTo(this)
                     .OnCompleted([this, onComplete = std::move(onComplete)] {
                         // The handles are emptied first and onComplete runs last, so the callback
                         // may start another glide or a LookAt. Switches set after it would turn
                         // on what that new motion had just turned off.
                         _glideMove = {};
                         _glidePivot = {};
                         _glideBody = {};
                         SetColliderEnabled(true);
                         SetMoveCapability(true);
                         SetRotateCapability(true);
                         SetJumpCapability(true);
                         if (onComplete) onComplete();
                     });
}

void PlayerMovement::RotateLookDirection(const engine::Vector3& lookDirection, float moveTime) {
    const Vector3 flat(lookDirection.x, 0, lookDirection.z);
    // A direction straight up or down has no horizontal part to take a yaw from. Both sides are
    // squared, which spares a root.
    if (VectorMath::SqrMagnitude(flat) <
        VectorMath::kNormalizeEpsilon * VectorMath::kNormalizeEpsilon) {
        engine::Log::Warning("PlayerMovement: no direction to look along");
        return;
    }
    // It may run beside a glide (turning while gliding to a place): it then replaces only the
    // glide's own turn of the body.
    _glideBody.Kill();
    _glideBody = {};
    // A killed LookAt does not reach its own end, so the turning it switched off is given back
    // here.
    if (_lookAtSequence.alive()) {
        _lookAtSequence.Kill();
        _lookAtSequence = {};
        SetRotateCapability(true);
    }
    _rotateLookTween.Kill();
    _rotateLookTween =
        engine::TransformTweens::Rotate(Transform(), QuaternionMath::LookRotation(flat), moveTime)
            .LinkTo(this)
            .OnCompleted([this] {
                _rotateLookTween = {};
                // Looking around goes on from the new facing, not from the old one.
                if (_canRotate) CalculateCurrentPitchYaw();
            });
}

void PlayerMovement::LookAt(const engine::Vector3& targetPosition,
                            std::function<void()> onComplete) {
    if (_glideMove.alive()) {
        // The activity that glides the body owns it until it arrives.
        engine::Log::Warning("PlayerMovement: no turn while gliding to a place");
        return;
    }
    // Nothing is restored, because turning goes off on the next line anyway. Walking and jumping
    // keep their state during the turn.
    KillBodyMotion(false);
    _canRotate = false;

    engine::Transform* body = Transform();
    Vector3 flat = targetPosition - body->position();
    flat.y = 0;
    flat = VectorMath::Normalized(flat);
    const Vector3 facing = _forwardPoint ? _forwardPoint->forward() : body->forward();
    const float yawChange = VectorMath::SignedAngle(facing, flat, VectorMath::up);

    float targetPitch = 0;
    if (cameraTrans) {
        Vector3 toTarget = VectorMath::Normalized(targetPosition - cameraTrans->position());
        // As the direction will stand once the body has turned.
        toTarget = VectorMath::Normalized(QuaternionMath::AngleAxis(-yawChange, VectorMath::up) *
                                          toTarget);
        const float pitchChange =
            VectorMath::SignedAngle(cameraTrans->forward(), toTarget, cameraTrans->right());
        // Brings the pitch into -180 to 180 before the clamp. A pitch of 350 plus 30 gives 380,
        // then 20. A pitch of 290 with no change becomes -70 and is held at -60; clamped directly,
        // 290 would become +60, the opposite way.
        targetPitch = std::fmod(cameraTrans->localEulerAngles().x + pitchChange, 360.0f);
        if (targetPitch > 180) targetPitch -= 360;
        targetPitch = std::clamp(targetPitch, -kLookAtPitchLimit, kLookAtPitchLimit);
    }

    engine::Sequence turn = engine::Tweens::NewSequence();
    // The sum may pass 360 without harm: 350 plus 20 is 370, the same heading as 10.
    turn.Then(engine::TransformTweens::Rotate(
        body, QuaternionMath::Euler(0, body->eulerAngles().y + yawChange, 0), kLookAtTime));
    if (cameraTrans) {
        turn.With(engine::TransformTweens::LocalRotate(
            cameraTrans.get(), QuaternionMath::Euler(targetPitch, 0, 0), kLookAtTime));
    }
    turn.LinkTo(this).OnCompleted([this, onComplete = std::move(onComplete)] {
        // Turning comes back before onComplete, so a callback that starts a new motion has the
        // last word on the switches.
        _lookAtSequence = {};
        SetRotateCapability(true);
        if (onComplete) onComplete();
    });
    _lookAtSequence = turn;
}

// ---- Camera viewpoints ----

void PlayerMovement::ChangeCamLocation(VCamLocation newLocation, float changeTime,
                                       bool changeRotation) {
    // The current viewpoint changes when the move starts, not when it arrives, so calls repeated
    // during the move end here instead of restarting it.
    if (newLocation == _currentCamLocation) return;
    auto it = camLocationMap.find(newLocation);
    if (it == camLocationMap.end() || !it->second || !cameraTrans) return;
    engine::Transform* point = it->second.get();
    _currentCamLocation = newLocation;
    // The rotation goes first, so it has landed when the move's end re-reads pitch and yaw.
    if (changeRotation) {
        _changeCamRotationTween.Kill();
        _changeCamRotationTween =
            engine::TransformTweens::Rotate(cameraTrans.get(), point->rotation(), changeTime);
    }
    _changeCamLocationTween.Kill();
    // The tween works in the pivot's parent space, so the world position is converted through the
    // container. Without a container it is used unchanged.
    const Vector3 local = vCamsContainer ? vCamsContainer->InverseTransformPoint(point->position())
                                         : point->position();
    _changeCamLocationTween =
        engine::TransformTweens::LocalMove(cameraTrans.get(), local, changeTime)
            .LinkTo(this)
            .OnCompleted([this] {
                _changeCamLocationTween = {};
                CalculateCurrentPitchYaw();
            });
}

// ---- Lifecycle ----

void PlayerMovement::OnEnable() {
    SetMoveCapability(true);
    SetRotateCapability(true);
    SetColliderEnabled(true);
    EnableInput();
    if (engine::InputAction* jump = JumpAction())
        jump->performed.Add(this, &PlayerMovement::OnJumpPerformed);
    CalculateCurrentPitchYaw();
    _resetCamWhenMove = true;
    if (kickTrigger) {
        // The delegate is kept beyond this call, so it holds a Ref and tests it, answering zero
        // velocity when the Ref is empty.
        kickTrigger->getTriggerVelocityDelegate = [self = engine::Ref<PlayerMovement>(this)] {
            return self ? self->GetVelocity() : engine::Vector3(0, 0, 0);
        };
    }
    UpdateRotateSpeed();
    if (EventGlobalManager* hub = Evm())
        hub->OnUpdateSetting.Add(this, &PlayerMovement::UpdateRotateSpeed);
}

void PlayerMovement::OnDisable() {
    if (engine::InputAction* jump = JumpAction())
        jump->performed.Remove(this, &PlayerMovement::OnJumpPerformed);
    if (EventGlobalManager::HasInstance()) {
        EventGlobalManager::Instance()->OnUpdateSetting.Remove(this,
                                                               &PlayerMovement::UpdateRotateSpeed);
    }
    // A glide or turn cut short gives back what it took before the walking is switched off.
    KillBodyMotion(true);
    // This must follow the kill, which can switch the collider and capabilities on. Jumping is not
    // switched here; removing the handler above keeps the button from reaching Jump().
    SetColliderEnabled(false);
    SetMoveCapability(false);
    SetRotateCapability(false);
}

void PlayerMovement::Reflect(engine::Fields& f) {
    PlayerMovementBase::Reflect(f);
    f("controller", controller);
    f.Property(
        "ForwardPoint", [this] { return _forwardPoint; },
        [this](const engine::Ref<engine::Transform>& v) { _forwardPoint = v; });
    f.Property(
        "CenterPoint", [this] { return _centerPoint; },
        [this](const engine::Ref<engine::Transform>& v) { _centerPoint = v; });
    f("kickTrigger", kickTrigger)("camLocationMap", camLocationMap)("vCamsContainer",
                                                                    vCamsContainer);
}

LUMORA_REGISTER_COMPONENT(PlayerMovement);
LUMORA_REGISTER_OPERATION(PlayerMovement, SetMoveCapability);
LUMORA_REGISTER_OPERATION(PlayerMovement, SetRotateCapability);
LUMORA_REGISTER_OPERATION(PlayerMovement, SetJumpCapability);
LUMORA_REGISTER_OPERATION(PlayerMovement, SetAllMovementCapability);
LUMORA_REGISTER_OPERATION(PlayerMovement, ToggleResetCamWhenMove);

}  // namespace game
