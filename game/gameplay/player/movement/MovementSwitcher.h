// Switches the player between walking and swimming: the water's surface trigger puts her in,
// an exit trigger at the rim lifts her out with a short glide onto the floor beside the pool.
// Each switch blocks the opposite one for a moment, so a dive that brushes an exit, or a lift
// that brushes the surface, does not switch her back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PlayerAnimation;
class PlayerInteract;
class PlayerModelController;
class PlayerMovement;
class PlayerRigidBodyMovement;
class PoolExit;
class PoolSurface;
class WaterVolume;

class MovementSwitcher : public LMBehaviour {
public:
    static constexpr float kGetInTime = 0.5f;
    static constexpr float kGetOutTime = 0.6f;

    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<PlayerRigidBodyMovement> rigidBodyMovement;
    engine::Ref<PlayerModelController> modelController;
    engine::Ref<PlayerInteract> playerInteract;
    engine::Ref<PlayerAnimation> playerAnimation;

    bool IsSwimming() const { return static_cast<bool>(_currentFluid); }
    bool IsGettingInPool() const { return _isGettingInPool; }
    bool IsGettingOutOfPool() const { return _isGettingOutOfPool; }

    void EnterWater(PoolSurface& surface, const engine::Vector3& splashPoint);
    void LeaveWater(const PoolExit& exit);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;

private:
    void EndGlide();

    engine::Ref<WaterVolume> _currentFluid;
    bool _isGettingInPool = false;
    bool _isGettingOutOfPool = false;
    float _getInLeft = 0;
    engine::Tween _glide;
};

}  // namespace game
