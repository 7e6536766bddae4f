/*
 * Keeps a tally of the bought items by config and sends single items flying to their places.
 * AddItems fills the tally from the cart, CheckContains answers placeholders from it, and Unload
 * moves the item's own object without touching the tally. Picking the box up completes its pickup
 * step and putting it down resets that step.
 */
#include "game/gameplay/interact/interact_items/shopping/InteractableItemPackage.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void InteractableItemPackage::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickupStep) pickupStep->Done();
}

void InteractableItemPackage::Unpick() {
    BasePickableItem::Unpick();
    if (pickupStep) pickupStep->ResetStep();
}

void InteractableItemPackage::AddItems(const std::vector<ShopCartInteractableItem>& cartItems) {
    for (const ShopCartInteractableItem& entry : cartItems) {
        if (!entry.itemConfig) continue;
        // Entries of one item share a record: two entries priced 50 and 40 give count 2 and price
        // 50, since only the first sets the price.
        auto [it, added] = _itemMap.try_emplace(entry.itemConfig.get());
        if (added) it->second.price = entry.price;
        ++it->second.count;
    }
}

bool InteractableItemPackage::CheckContains(InteractableItemConfig* itemConfig) {
    return itemConfig && _itemMap.contains(itemConfig);
}

void InteractableItemPackage::GetDelivered() {
    if (deliveredStep) deliveredStep->Done();
}

void InteractableItemPackage::Freeze() {
    if (game::PhysicAgent* agent = PhysicAgent()) {
        agent->SetColliderEnable(false);
        agent->SetKinematic(true);
    }
}

void InteractableItemPackage::Unload(IInteractableLoadableItem* item) {
    engine::GameObject* go = item ? item->Context() : nullptr;
    if (!go) return;
    item->HandleStartLoad();
    engine::Transform* t = go->transform();
    // The flight starts at the box in world space; the tweens below then run to local zero under
    // the load parent.
    t->SetPositionAndRotation(transform()->position(), engine::QuaternionMath::identity());
    t->SetParent(item->GetLoadParent());
    // The callback holds a raw item pointer, so this Ref to its object is tested before the
    // pointer is used half a second later.
    engine::Ref<engine::GameObject> target(go);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence
        .Then(engine::TransformTweens::LocalJump(t, {0, 0, 0}, kUnloadJumpPower, 1, kUnloadTime))
        .With(engine::TransformTweens::LocalRotate(t, engine::Vector3{0, 0, 0}, kUnloadTime))
        .OnCompleted([target, item] {
            if (target) item->HandleEndLoad();
        })
        .LinkTo(go);
}

void InteractableItemPackage::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickupStep", pickupStep)("deliveredStep", deliveredStep);
}

LUMORA_REGISTER_COMPONENT(game::InteractableItemPackage);

}  // namespace game
