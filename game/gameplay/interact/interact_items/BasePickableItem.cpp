/*
 * Carries an item between the world, the hand and a placeholder. Interact only records the item
 * with the player; a later Pick attaches it, and Throw or Drop detaches it and finishes through
 * Unpick. Each stage hands its collider, kinematic and parent changes to the overridable steps,
 * while the in-hand and loading flags tell other code which stage the item is in. The physics
 * agent and the configuration are optional, and steps that need them are skipped without them.
 */
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/Layer.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/LayerManager.h"
#include "game/utils/AudioAssistant.h"

namespace game {

std::string BasePickableItem::ItemId() {
    return _itemConfig ? _itemConfig->itemId : std::string();
}

// Points into the configuration, so a subscriber hears about every item that shares it, not just
// this one.
engine::Event<>* BasePickableItem::PickedEvent() {
    return _itemConfig ? &_itemConfig->onItemPicked : nullptr;
}

engine::Event<>* BasePickableItem::UnpickedEvent() {
    return _itemConfig ? &_itemConfig->onItemUnpicked : nullptr;
}

// ---- Use ----

void BasePickableItem::Interact(InteractData* interactData) {
    if (!interactData) return;
    // The item is recorded only once the hands are free, so a refused drop leaves the carried item
    // in place.
    if (interactData->TryFreeHands()) interactData->SetCarryingItem(this, false);
}

bool BasePickableItem::CanInteract(InteractData* interactData) {
    // Null interact data counts as empty hands, leaving only the loading check.
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (carried && !carried->IsCanThrow()) return false;
    return !isLoading;
}

void BasePickableItem::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// ---- Carry ----

void BasePickableItem::Pick(engine::Transform* parent) {
    _isInHand = true;
    UpdatePhysicDuringPick();
    UpdateTransformDuringPick(parent);
    const int fpv = Layer::FPV();
    // A negative index means there is no such layer, and the item then keeps its own.
    if (fpv >= 0) {
        if (LayerManager* layers = LayerManager::Instance()) layers->SetLayer(gameObject(), fpv);
    }
    if (_itemConfig) _itemConfig->onItemPicked.Invoke();
    AudioAssistant::Shot(pickSound);
}

void BasePickableItem::UpdatePhysicDuringPick() {
    if (!_physicAgent) return;
    _physicAgent->SetColliderEnable(false);
    _physicAgent->SetKinematic(true);
}

void BasePickableItem::UpdateTransformDuringPick(engine::Transform* parent) {
    engine::Transform* t = transform();
    // A tween still moving the item would pull it away from the hand offset set below.
    engine::Tweens::KillTweensOf(t);
    t->SetParent(parent, true);
    // Set after the parent, because both values are relative to the hand.
    t->SetLocalPosition(offsetPosOnHand);
    t->SetLocalEulerAngles(angleRotOnHand);
}

// Called alone, this leaves the item under its parent and still kinematic. Throw and Drop detach
// and release it first.
void BasePickableItem::Unpick() {
    _isInHand = false;
    UpdatePhysicDuringUnpick();
    if (LayerManager* layers = LayerManager::Instance()) layers->ResetLayer(gameObject());
    if (_itemConfig) _itemConfig->onItemUnpicked.Invoke();
}

void BasePickableItem::UpdatePhysicDuringUnpick() {
    if (_physicAgent) _physicAgent->SetColliderEnable(true);
}

void BasePickableItem::Throw(engine::Transform* forwardTrans) {
    // Cleared before the steps, so an override of one already sees the item as out of the hand.
    _isInHand = false;
    UpdateTransformDuringThrow();
    UpdatePhysicDuringThrow(forwardTrans);
    // Comes last: the collider goes back on and listeners are told only after the item has left
    // the hand and been pushed.
    Unpick();
}

void BasePickableItem::UpdateTransformDuringThrow() {
    transform()->SetParent(nullptr, true);
}

void BasePickableItem::UpdatePhysicDuringThrow(engine::Transform* forwardTrans) {
    if (_physicAgent) _physicAgent->Throw(forwardTrans, kThrowForce, kThrowExtraUp);
}

void BasePickableItem::Drop() {
    _isInHand = false;
    UpdateTransformDuringDrop();
    UpdatePhysicDuringDrop();
    Unpick();
}

void BasePickableItem::UpdateTransformDuringDrop() {
    transform()->SetParent(nullptr, true);
}

void BasePickableItem::UpdatePhysicDuringDrop() {
    if (_physicAgent) _physicAgent->Drop();
}

// ---- Loading into a placeholder ----

void BasePickableItem::HandleStartLoad() {
    // Set before the agent check, so CanInteract refuses a loading item even if it has no physics.
    isLoading = true;
    if (!_physicAgent) return;
    _physicAgent->SetColliderEnable(false);
    _physicAgent->SetKinematic(true);
}

void BasePickableItem::HandleEndLoad() {
    isLoading = false;
    if (!_physicAgent) return;
    _physicAgent->SetColliderEnable(true);
    // Unlike Unpick, this also ends the kinematic state, so physics moves the item again after
    // loading.
    _physicAgent->SetKinematic(false);
}

void BasePickableItem::Reflect(engine::Fields& f) {
    f("ItemConfig", _itemConfig)("PhysicAgent", _physicAgent)("highlight", highlight)(
        "offsetPosOnHand", offsetPosOnHand)("angleRotOnHand", angleRotOnHand)(
        "pickSound", pickSound)("loadParent", loadParent);
}

}  // namespace game
