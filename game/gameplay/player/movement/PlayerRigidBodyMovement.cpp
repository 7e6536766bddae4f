/*
 * Moves the player by setting a rigidbody's velocity, with the base class supplying the input and
 * the turning. Enabling the component hands the body to physics, and disabling makes it kinematic
 * again, so the enabled state decides who drives it.
 */
#include "game/gameplay/player/movement/PlayerRigidBodyMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/AnimatorParam.h"
#include "game/gameplay/misc/pool/PoolHeadBobSystem.h"

namespace game {

void PlayerRigidBodyMovement::OnEnable() {
    if (rigidBody) rigidBody->SetIsKinematic(false);
    if (standCollider) standCollider->SetEnabled(true);
    // The body may have been turned while this component was off, so the drag must start from its
    // present angles.
    CalculateCurrentPitchYaw();
    UpdateRotateSpeed();
    EnableInput();
    if (poolHeadBobSystem) poolHeadBobSystem->EnterPool();
}

void PlayerRigidBodyMovement::OnDisable() {
    if (rigidBody) rigidBody->SetIsKinematic(true);
    if (standCollider) standCollider->SetEnabled(false);
    if (poolHeadBobSystem) poolHeadBobSystem->ExitPool();
}

void PlayerRigidBodyMovement::UpdatePosition() {
    if (!rigidBody) return;
    const engine::Vector2 stick = ReadMove();
    const engine::Vector3 direction = Transform()->TransformDirection({stick.x, 0, stick.y});
    const engine::Vector3 v = rigidBody->velocity();
    // Sideways speed is replaced and vertical speed kept, so letting go of the stick stops the
    // drift but not a rise or fall. With moveSpeed 2, a full push along z turns (1, -0.5, 0) into
    // (0, -0.5, 2).
    rigidBody->SetVelocity(
        {direction.x * moveSpeed, v.y + direction.y * moveSpeed, direction.z * moveSpeed});
}

void PlayerRigidBodyMovement::UpdateRotation() {
    TurnByLook();
}

void PlayerRigidBodyMovement::UpdateMoveAnim() {
    if (!animator || !rigidBody) return;
    const engine::Vector3 v = rigidBody->velocity();
    animator->SetBool(AnimatorParam::IsMoving, v.x * v.x + v.z * v.z > kMovingSpeedSqr);
}

void PlayerRigidBodyMovement::Reflect(engine::Fields& f) {
    PlayerMovementBase::Reflect(f);
    f("rigidBody", rigidBody)("standCollider", standCollider);
    f("poolHeadBobSystem", poolHeadBobSystem);
}

LUMORA_REGISTER_COMPONENT(PlayerRigidBodyMovement);

}  // namespace game
