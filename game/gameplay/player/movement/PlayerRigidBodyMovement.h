// Swimming: a floating rigid body whose horizontal velocity follows the joystick in the body's
// space (vertical motion is the water's and gravity's), with the walking look.
#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/player/movement/PlayerMovementBase.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class PoolHeadBobSystem;

class PlayerRigidBodyMovement : public PlayerMovementBase {
public:
    static constexpr float kMovingSpeedSqr = 0.1f;

    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Collider> standCollider;
    engine::Ref<PoolHeadBobSystem> poolHeadBobSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

protected:
    void UpdatePosition() override;
    void UpdateRotation() override;
    void UpdateMoveAnim() override;
};

}  // namespace game
