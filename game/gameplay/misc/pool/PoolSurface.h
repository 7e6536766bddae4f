// The pool's water surface: touching it switches the player to swimming. It keeps a lid over the
// pool shut while the player rides the toy motorbike.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class WaterVolume;

class PoolSurface : public LMBehaviour {
public:
    // How long a splash stays before it goes back to its pool.
    static constexpr float kSplashTime = 2;

    engine::Ref<WaterVolume> fluid;
    engine::Ref<engine::GameObject> waterSplashEffect;
    engine::Ref<engine::GameObject> poolUpperBound;

    WaterVolume* Fluid() const { return fluid.get(); }
    // A pooled splash at the point, returned after kSplashTime.
    void Splash(const engine::Vector3& point);

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleRideOn(bool riding);
    bool _listening = false;
};

// An exit at the rim: touching it lifts the swimmer out by `MoveRange` across, onto the floor
// beside the pool (this object's height plus `MoveRange.y`).
class PoolExit : public engine::Behaviour {
public:
    engine::Vector3 moveRange{0, 0, 1};

    const engine::Vector3& MoveRange() const { return moveRange; }
    float FloorHeight() const;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
