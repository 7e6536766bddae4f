/*
 * Spawns a copy of the template from the pool, resets its scale and gives it a callback that
 * despawns it. The caller gets the copy but does not own it: once despawned, the pool may hand it
 * out again.
 */
#include "game/gameplay/misc/PlayBasicParticleHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"

namespace game {

BasicParticle* PlayBasicParticleHelper::Play(const engine::Vector3& position) {
    if (!particlePrefab) {
        engine::Log::Warning("PlayBasicParticleHelper '" + name() + "' has no particle template");
        return nullptr;
    }
    BasicParticle* copy = engine::ObjectPool::Get().Spawn(particlePrefab.get(), position,
                                                          engine::QuaternionMath::identity());
    if (!copy) return nullptr;
    // A reused copy may still carry the scale from its last use.
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->Init([](BasicParticle* p) {
        // The copy may have been destroyed before the callback comes, and then there is nothing to
        // give back.
        if (p && p->alive()) engine::ObjectPool::Get().Despawn(p->gameObject());
    });
    return copy;
}

BasicParticle* PlayBasicParticleHelper::Play(const std::function<engine::Vector3()>& getPosition) {
    // The function is asked once, at the start, so the effect does not follow a moving point; an
    // empty function means the world origin.
    return Play(getPosition ? getPosition() : engine::Vector3(0.0f));
}

void PlayBasicParticleHelper::Reflect(engine::Fields& f) {
    f("particlePrefab", particlePrefab);
}

LUMORA_REGISTER_COMPONENT(game::PlayBasicParticleHelper);
LUMORA_REGISTER_OPERATION_OF(game::PlayBasicParticleHelper, Play,
                             BasicParticle*(const engine::Vector3&));
LUMORA_REGISTER_OPERATION_OF(game::PlayBasicParticleHelper, Play,
                             BasicParticle*(const std::function<engine::Vector3()>&));

}  // namespace game
