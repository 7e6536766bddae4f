#include "game/gameplay/interact/interact_items/water_sprayer/WaterSprayerDynamic.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerNamesField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void WaterSprayerDynamic::Init(Callback onUnpick, InteractData* interactData) {
    _onUnpick = std::move(onUnpick);
    _interactData = interactData;
    SetBeam(false);
}

// ---- Carrying ----

void WaterSprayerDynamic::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    SetBeam(false);
    if (pickWaterSprayer) pickWaterSprayer->Done();
}

void WaterSprayerDynamic::Unpick() {
    BasePickableItem::Unpick();
    // It may still get a frame before it goes: a sprayer put down sprays no more.
    _isActive = false;
    SetBeam(false);
    Callback onUnpick = std::exchange(_onUnpick, nullptr);
    if (onUnpick) onUnpick();
    // Not now: the throw, the drop or the record that put it down still reads it.
    engine::Object::Destroy(gameObject());
    if (pickWaterSprayer) pickWaterSprayer->ResetStep();
}

// ---- Spraying ----

void WaterSprayerDynamic::Toggle() {
    if (_isActive)
        TurnOff();
    else
        TurnOn();
}

void WaterSprayerDynamic::TurnOn() {
    _isActive = true;
    SetBeam(true);
}

void WaterSprayerDynamic::TurnOff() {
    _isActive = false;
    SetBeam(false);
}

void WaterSprayerDynamic::SetBeam(bool on) {
    if (laser) {
        if (on)
            laser->Play();
        else
            laser->Stop();
    }
    if (mainSound) {
        if (on)
            mainSound->TryPlay();
        else
            mainSound->Stop();
    }
    if (!on) _useTime = 0;
}

void WaterSprayerDynamic::Update() {
    if (!_isActive || !raycastDirection) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(raycastDirection->position(), raycastDirection->forward(), hit,
                                  kRayLength, mask))
        return;
    engine::Collider* collider = hit.collider();
    // A touch area of something washable (the baby's seat, say) is a child of it.
    auto* target =
        collider ? collider->gameObject()->GetComponentInParent<ISprayerCleanable>() : nullptr;
    if (!target) return;
    if (target->IsClean() && _useTime > kCleanUseTime) {
        TurnOff();
        ReleaseFromHand();
        return;
    }
    const float dt = engine::Time::deltaTime();
    _useTime += dt;
    target->GetSprayCleaned(kSprayRate * dt);
}

// Put down by the player's hands, which unpicks it and so sends it home.
void WaterSprayerDynamic::ReleaseFromHand() {
    if (!_interactData || _interactData->CarryingItem() != this) return;
    if (PlayerInteract* interact = _interactData->PlayerInteraction())
        interact->ForceReleaseOnHandItem(false);
}

void WaterSprayerDynamic::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("laser", laser)("mask", mask);
    // Authoring may name the layers instead of giving bits.
    engine::LayerNamesField(f, "maskLayers", mask);
    f("raycastDirection", raycastDirection)("pickWaterSprayer", pickWaterSprayer)("mainSound",
                                                                                  mainSound);
}

LUMORA_REGISTER_COMPONENT(WaterSprayerDynamic);
LUMORA_REGISTER_OPERATION(WaterSprayerDynamic, Toggle);
LUMORA_REGISTER_OPERATION(WaterSprayerDynamic, TurnOn);
LUMORA_REGISTER_OPERATION(WaterSprayerDynamic, TurnOff);

}  // namespace game
