/*
 * Fills harvest points with pooled products and reports what becomes of them. SpawnAll and
 * SpawnHatchables both go through SpawnHatchable, which gives the product two callbacks; these
 * lead back to HandlePick and HandleHatch, which send the product's object out through onPick and
 * onHatch. A product belongs to a point by being its child, and GetHatchableIndex relies on that
 * to turn a product back into a point index.
 */
#include "game/gameplay/interact/interact_items/plant/HatchableHelper.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/plant/HarvestPoint.h"

namespace game {

void HarvestPoint::Reflect(engine::Fields& f) {
    f("productPrefab", productPrefab);
}

LUMORA_REGISTER_COMPONENT(HarvestPoint);

void HatchableHelper::SpawnHatchable(HarvestPoint* point) {
    engine::GameObject* tpl = point ? point->ProductPrefab() : nullptr;
    // The template is checked before spawning, so a point without a hatchable prefab takes nothing
    // from the pool.
    if (!tpl || !tpl->GetComponent<IHatchable>()) return;
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(tpl, point->transform());
    if (!copy) return;
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(engine::QuaternionMath::identity());
    auto* product = copy->GetComponent<IHatchable>();
    engine::Ref<HatchableHelper> self(this);
    engine::Ref<engine::GameObject> object(copy);
    // Both callbacks test the helper and the product first, so a call that comes after either is
    // gone does nothing.
    product->InitHatchable(
        [self, object] {
            if (self && object) self->HandlePick(object->GetComponent<IHatchable>());
        },
        [self, object] {
            if (self && object) self->HandleHatch(object->GetComponent<IHatchable>());
        });
}

void HatchableHelper::SpawnAll() {
    for (const auto& point : samplePoints)
        SpawnHatchable(point.get());
}

void HatchableHelper::SpawnHatchables(const std::vector<int>& indices) {
    for (int index : indices) {
        // With three points, the indices 0, 2 and 5 fill points 0 and 2.
        if (index < 0 || index >= static_cast<int>(samplePoints.size())) continue;
        SpawnHatchable(samplePoints[static_cast<std::size_t>(index)].get());
    }
}

int HatchableHelper::GetHatchableIndex(IHatchable* product) const {
    if (!product) return -1;
    for (std::size_t i = 0; i < samplePoints.size(); ++i) {
        HarvestPoint* point = samplePoints[i].get();
        if (!point) continue;
        engine::Transform* t = point->transform();
        for (int c = 0; c < t->childCount(); ++c) {
            engine::GameObject* child = t->GetChild(c)->gameObject();
            // Inactive children are passed over, so a copy left switched off under a point is not
            // matched.
            if (child->activeSelf() && child->GetComponent<IHatchable>() == product)
                return static_cast<int>(i);
        }
    }
    return -1;
}

void HatchableHelper::HandlePick(IHatchable* product) {
    if (product) onPick.Invoke(product->Context());
}

void HatchableHelper::HandleHatch(IHatchable* product) {
    if (!product) return;
    engine::GameObject* object = product->Context();
    // Listeners run before the despawn, while the product can still be looked up under its point.
    onHatch.Invoke(object);
    engine::ObjectPool::Get().Despawn(object);
}

void HatchableHelper::Reflect(engine::Fields& f) {
    f("samplePoints", samplePoints)("onPick", onPick)("onHatch", onHatch);
}

LUMORA_REGISTER_COMPONENT(HatchableHelper);
LUMORA_REGISTER_OPERATION(HatchableHelper, SpawnAll);

}  // namespace game
