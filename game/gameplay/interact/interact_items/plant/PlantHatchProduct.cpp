/*
 * Turns a pulled product into money once, by harvest or by feeding, and lets a machine draw it in.
 * Init readies a pooled copy and stores the remove handler; SetSize then sets the size that the
 * price is based on. GetHarvested and Feed share PayAndRemove, which pays and then hands the
 * product to that handler.
 */
#include "game/gameplay/interact/interact_items/plant/PlantHatchProduct.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/plant/PlantProductPrice.h"
#include "game/utils/PhysicAgent.h"

namespace game {

void PlantHatchProduct::Init(std::function<void(PlantHatchProduct*)> onRemove) {
    _onRemove = std::move(onRemove);
    _isGettingSucked = false;
    ToggleHarvestCollider(true);
    if (PhysicAgent()) PhysicAgent()->SetColliderEnable(true);
}

// The size is kept even without a rootScale, since the price depends on it and not on the visible
// scale.
void PlantHatchProduct::SetSize(float sizeModifier) {
    _sizeModifier = sizeModifier;
    if (rootScale) rootScale->SetLocalScale({sizeModifier, sizeModifier, sizeModifier});
}

// While it is being sucked in, the product cannot be picked up.
bool PlantHatchProduct::CanInteract(InteractData* interactData) {
    return !_isGettingSucked && BasePickableItem::CanInteract(interactData);
}

void PlantHatchProduct::GetHarvested(std::function<void(int)> onEarn) {
    PayAndRemove(onEarn);
}

void PlantHatchProduct::Feed(std::function<void(int)> onFeed) {
    PayAndRemove(onFeed);
}

void PlantHatchProduct::PayAndRemove(const std::function<void(int)>& pay) {
    if (pay) pay(ProductPrice(plantType, _sizeModifier));
    // The handler is emptied before it runs, so it is called at most once per Init, even if
    // removal leads back here.
    if (auto remove = std::exchange(_onRemove, nullptr)) remove(this);
}

void PlantHatchProduct::GetSucked() {
    _isGettingSucked = true;
    ToggleHarvestCollider(false);
    // The machine carries it in: gravity would pull it away through the floor it no longer
    // touches.
    if (PhysicAgent()) {
        PhysicAgent()->SetColliderEnable(false);
        PhysicAgent()->SetKinematic(true);
    }
}

void PlantHatchProduct::ToggleHarvestCollider(bool on) {
    if (harvestCollider) harvestCollider->SetEnabled(on);
}

void PlantHatchProduct::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("plantType", plantType)("rootScale", rootScale)("harvestCollider", harvestCollider);
}

LUMORA_REGISTER_COMPONENT(PlantHatchProduct);

}  // namespace game
