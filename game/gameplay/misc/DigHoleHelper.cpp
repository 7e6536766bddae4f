/*
 * Spawns a random hole template from the pool, places it in the parent's space and arms its
 * AutoEndHelper if it has one. The end, by time or by a forced clear, runs one callback that tells
 * the slot and returns the hole to the pool. The dig slots fire last, once the hole is placed and
 * its end is wired.
 */
#include "game/gameplay/misc/DigHoleHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/misc/AutoEndHelper.h"

namespace game {

engine::GameObject* DigHoleHelper::Dig(const engine::Vector3& position,
                                       const engine::Vector3& normal, engine::Transform* parent) {
    std::vector<engine::GameObject*> templates;
    // Unset entries are dropped first, so the random pick is made among usable templates only.
    for (const auto& t : holePool)
        if (t) templates.push_back(t.get());
    if (templates.empty()) {
        engine::Log::Warning("DigHoleHelper '" + name() + "' has no hole template");
        return nullptr;
    }
    engine::GameObject* original =
        templates[static_cast<std::size_t>(engine::Random::Range(0, int(templates.size())))];
    engine::GameObject* hole = engine::ObjectPool::Get().Spawn(original, parent);
    if (!hole) return nullptr;
    hole->transform()->SetLocalPosition(position);
    engine::Vector3 axis = engine::VectorMath::Normalized(normal);
    // A zero normal is no axis to turn about, so the parent's up is used.
    if (axis == engine::Vector3(0.0f)) axis = engine::Vector3(0, 1, 0);
    hole->transform()->SetLocalRotation(
        engine::QuaternionMath::AngleAxis(engine::Random::Range(0.0f, 360.0f), axis));

    if (auto* end = hole->GetComponent<AutoEndHelper>()) {
        // The hole may outlive this helper: the slot is then skipped, but the hole still goes back
        // to the pool.
        engine::Ref<DigHoleHelper> self(this);
        end->Init([self](AutoEndHelper* h) {
            engine::GameObject* go = h->gameObject();
            // Raised before the despawn, so listeners get the hole while it is still in place.
            if (self) self->onDiggedEnd.Invoke(go);
            engine::ObjectPool::Get().Despawn(go);
        });
    }
    onDig2.Invoke(hole);
    // Under an unturned, unscaled parent at (10, 0, 0), a local `position` of (1, 0, 0) is
    // reported here as (11, 0, 0).
    onDig.Invoke(hole->transform()->position());
    return hole;
}

void DigHoleHelper::TryForceClearHole(engine::GameObject* hole) {
    if (!hole) return;
    // A hole without an AutoEndHelper is left as it is.
    if (auto* end = hole->GetComponent<AutoEndHelper>()) end->ForceEnd();
}

void DigHoleHelper::Reflect(engine::Fields& f) {
    f("holePool", holePool)("onDig", onDig)("onDig2", onDig2)("onDiggedEnd", onDiggedEnd);
}

LUMORA_REGISTER_COMPONENT(game::DigHoleHelper);
LUMORA_REGISTER_OPERATION(game::DigHoleHelper, TryForceClearHole);

}  // namespace game
