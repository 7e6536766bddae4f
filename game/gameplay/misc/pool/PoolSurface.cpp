/*
 * Switches the lid over the pool, spawns splashes and works out the floor height at an exit. The
 * lid follows the hub's riding event, which PoolSurface listens to from Start until OnDestroy;
 * _listening records whether the listener was really added.
 */
#include "game/gameplay/misc/pool/PoolSurface.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/misc/pool/WaterVolume.h"

namespace game {

void PoolSurface::Start() {
    // The lid starts inactive whatever its state in the scene; after this only HandleRideOn
    // changes it here.
    if (poolUpperBound) poolUpperBound->SetActive(false);
    if (EventGlobalManager::HasInstance()) {
        EventGlobalManager::Instance()->OnRideOn.Add(this, &PoolSurface::HandleRideOn);
        _listening = true;
    }
}

// The hub outlives the scene: a surface that is gone must not be called.
void PoolSurface::OnDestroy() {
    if (_listening && EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnRideOn.Remove(this, &PoolSurface::HandleRideOn);
    _listening = false;
}

void PoolSurface::HandleRideOn(bool riding) {
    if (poolUpperBound) poolUpperBound->SetActive(riding);
}

void PoolSurface::Splash(const engine::Vector3& point) {
    if (!waterSplashEffect) return;
    engine::ObjectPool& pool = engine::ObjectPool::Get();
    // The despawn is requested at once with a delay of kSplashTime, so nothing here has to track
    // the splash.
    if (engine::GameObject* splash =
            pool.Spawn(waterSplashEffect.get(), point, engine::QuaternionMath::identity()))
        pool.Despawn(splash, kSplashTime);
}

void PoolSurface::Reflect(engine::Fields& f) {
    f("Fluid", fluid)("waterSplashEffect", waterSplashEffect)("poolUpperBound", poolUpperBound);
}

float PoolExit::FloorHeight() const {
    // A world height: an exit at y = 1.2 with moveRange.y = 0.3 gives 1.5.
    return transform()->position().y + moveRange.y;
}

void PoolExit::Reflect(engine::Fields& f) {
    f("MoveRange", moveRange);
}

LUMORA_REGISTER_COMPONENT(PoolSurface);
LUMORA_REGISTER_COMPONENT(PoolExit);

}  // namespace game
