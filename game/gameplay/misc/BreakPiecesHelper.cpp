/*
 * Turns a collision into one pooled particle burst: the first contact gives the place and its
 * normal the facing, while further contacts are ignored.
 */
#include "game/gameplay/misc/BreakPiecesHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"

namespace game {

engine::ParticleSystem* BreakPiecesHelper::Break(const engine::Collision& collision) {
    if (!breakFxPrefab) {
        engine::Log::Warning("BreakPiecesHelper '" + name() + "' has no effect template");
        return nullptr;
    }
    // A collision reported without contacts has no place to break at.
    if (collision.contactCount() == 0) return nullptr;
    const engine::ContactPoint contact = collision.GetContact(0);
    engine::Vector3 facing = engine::VectorMath::Normalized(contact.normal);
    // A zero normal gives no direction to look along, so the burst falls back to +Z. A normal of
    // (0, 2, 0) becomes (0, 1, 0) and is used as it is.
    if (facing == engine::Vector3(0.0f)) facing = engine::Vector3(0, 0, 1);
    engine::ParticleSystem* fx = engine::ObjectPool::Get().Spawn(
        breakFxPrefab.get(), contact.point, engine::QuaternionMath::LookRotation(facing));
    // A null from the pool is passed on to the caller without playing.
    if (fx) fx->Play();
    return fx;
}

void BreakPiecesHelper::Reflect(engine::Fields& f) {
    f("breakFxPrefab", breakFxPrefab);
}

LUMORA_REGISTER_COMPONENT(game::BreakPiecesHelper);
LUMORA_REGISTER_OPERATION(game::BreakPiecesHelper, Break);

}  // namespace game
