/*
 * Sprays from a carried nozzle and tells whatever it hits to go out. The on state gates the cast
 * in Update and is reached in two ways: Toggle or TurnOn leaves the spray on, while ExtinguishFire
 * also starts a timer that calls TurnOff. Both ways end in TurnOff, which hides the smoke and
 * drops the timer, so a leftover timer cannot cut a later spray short.
 */
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireExtinguisher.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerNamesField.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tweens.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void FireExtinguisher::Start() {
    // SetIsActive changes only the flag, so the smoke is brought in line with it here.
    ShowSpray(_isActive);
}

void FireExtinguisher::OnDestroy() {
    StopAutoTurnOff();
}

// ---- Carrying ----

void FireExtinguisher::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickFireExtinguisherStepConfig) pickFireExtinguisherStepConfig->Done();
    SetNozzle(activeAngle);
}

void FireExtinguisher::Unpick() {
    BasePickableItem::Unpick();
    if (pickFireExtinguisherStepConfig) pickFireExtinguisherStepConfig->ResetStep();
    SetNozzle(inActiveAngle);
}

void FireExtinguisher::SetNozzle(const engine::Vector3& angle) {
    if (rot) rot->SetLocalEulerAngles(angle);
}

// ---- Spraying ----

void FireExtinguisher::Toggle() {
    if (_isActive)
        TurnOff();
    else
        TurnOn();
}

void FireExtinguisher::TurnOn() {
    _isActive = true;
    ShowSpray(true);
    onTurnOn.Invoke();
}

void FireExtinguisher::TurnOff() {
    _isActive = false;
    ShowSpray(false);
    StopAutoTurnOff();
    onTurnOff.Invoke();
}

void FireExtinguisher::ExtinguishFire(IExtinguishable*) {
    TurnOn();
    // The old timer goes before a new one is set, so the last use counts: uses at 0 and 0.6
    // seconds end the spray at 1.6.
    StopAutoTurnOff();
    engine::Ref<FireExtinguisher> self(this);
    _autoTurnOffCrt = engine::Tweens::DelayedCall(kAutoTurnOffTime, [self] {
        if (self) self->TurnOff();
    });
    _autoTurnOffCrt.Target(this).LinkTo(this);
}

bool FireExtinguisher::IsBursting() const {
    // True only while the timer runs; a spray switched on by Toggle alone is active but not
    // bursting.
    return _autoTurnOffCrt.isPlaying();
}

void FireExtinguisher::StopAutoTurnOff() {
    _autoTurnOffCrt.Kill();
    // An emptied handle leaves no finished or killed timer for IsBursting to ask about.
    _autoTurnOffCrt = {};
}

void FireExtinguisher::ShowSpray(bool show) {
    if (smokeEffect) smokeEffect->SetActive(show);
}

// The spot decides whether a hit still counts: one that is out ignores it.
void FireExtinguisher::Update() {
    // Without a raycastDirection the smoke can still show, but nothing is put out.
    if (!_isActive || !raycastDirection) return;
    engine::RaycastHit hit;
    const engine::Vector3 origin = raycastDirection->position();
    const engine::Vector3 direction = raycastDirection->forward();
    // A radius above 0 sweeps a sphere along the ray, so a near miss still counts; 0 or less casts
    // a thin line. Either way one hit is handled a frame.
    const bool hits = sprayRadius > 0 ? engine::Physics::SphereCast(origin, sprayRadius, direction,
                                                                    hit, raycastRange, targetLayer)
                                      : engine::Physics::Raycast(origin, direction, hit,
                                                                 raycastRange, targetLayer);
    if (!hits) return;
    engine::Collider* collider = hit.collider();
    if (!collider) return;
    // Looked up on the collider's own object, and called again every frame the spray stays on it,
    // so a target has to accept repeated calls.
    if (auto* target = collider->gameObject()->GetComponent<IExtinguishable>())
        target->GetExtinguished();
}

void FireExtinguisher::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickFireExtinguisherStepConfig", pickFireExtinguisherStepConfig)("rot", rot)(
        "activeAngle", activeAngle)("inActiveAngle", inActiveAngle)("smokeEffect", smokeEffect)(
        "raycastDirection", raycastDirection)("targetLayer", targetLayer);
    // Authoring may name the layers instead of giving bits.
    engine::LayerNamesField(f, "targetLayers", targetLayer);
    f("raycastRange", raycastRange)("sprayRadius", sprayRadius)("onTurnOn", onTurnOn)("onTurnOff",
                                                                                      onTurnOff);
}

LUMORA_REGISTER_COMPONENT(FireExtinguisher);
LUMORA_REGISTER_OPERATION(FireExtinguisher, Toggle);
LUMORA_REGISTER_OPERATION(FireExtinguisher, TurnOn);
LUMORA_REGISTER_OPERATION(FireExtinguisher, TurnOff);

}  // namespace game
