/*
 * Lends out one hand-held sprayer at a time. Interact frees the player's hands, creates the copy,
 * hides the wall model and gives the copy a callback. Putting the copy down runs that callback,
 * which reaches ShowSprayer and makes the holder usable again.
 */
#include "game/gameplay/interact/interact_items/water_sprayer/WaterSprayerStatic.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

bool WaterSprayerStatic::CanInteract(InteractData* interactData) {
    if (_isSprayerActive || !interactData) return false;
    IPickable* carried = interactData->CarryingItem();
    return !carried || carried->IsCanThrow();
}

void WaterSprayerStatic::Interact(InteractData* interactData) {
    if (!CanInteract(interactData) || !waterSprayerDynamicPrefab) return;
    // Hands are freed before anything is created, so a refusal leaves no stray copy and the holder
    // unchanged.
    if (!interactData->TryFreeHands()) return;
    WaterSprayerDynamic* sprayer = engine::Instantiate(
        waterSprayerDynamicPrefab.get(), {0, kSpawnHeight, 0}, engine::QuaternionMath::identity());
    if (!sprayer) return;
    _isSprayerActive = true;
    if (originSpray) originSpray->SetActive(false);
    // The callback holds a Ref and looks it up when it runs, so a holder that has gone by then is
    // skipped.
    engine::Ref<WaterSprayerStatic> self(this);
    sprayer->Init(
        [self] {
            if (WaterSprayerStatic* holder = self.get()) holder->ShowSprayer();
        },
        interactData);
    // Init comes first, so the way back to the holder is set before the sprayer is in the hand.
    interactData->SetCarryingItem(sprayer, false);
}

void WaterSprayerStatic::ShowSprayer() {
    if (originSpray) originSpray->SetActive(true);
    _isSprayerActive = false;
}

void WaterSprayerStatic::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void WaterSprayerStatic::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("waterSprayerDynamicPrefab", waterSprayerDynamicPrefab)(
        "originSpray", originSpray);
}

LUMORA_REGISTER_COMPONENT(WaterSprayerStatic);

}  // namespace game
