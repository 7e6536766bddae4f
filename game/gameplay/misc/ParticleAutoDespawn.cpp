/*
 * Awake sets the stop action to Callback so that the stop reaches OnParticleSystemStopped, which
 * then hands the whole game object to the pool. Without a particle system Awake changes nothing.
 */
#include "game/gameplay/misc/ParticleAutoDespawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/ParticleSystem.h"

namespace game {

void ParticleAutoDespawn::Awake() {
    if (auto* ps = GetComponent<engine::ParticleSystem>())
        ps->stopAction = engine::ParticleSystemStopAction::Callback;
}

void ParticleAutoDespawn::OnParticleSystemStopped(engine::ParticleSystem&) {
    engine::ObjectPool::Get().Despawn(gameObject());
}

LUMORA_REGISTER_COMPONENT(game::ParticleAutoDespawn);

}  // namespace game
