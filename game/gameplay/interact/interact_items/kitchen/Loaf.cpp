/*
 * Hands out slices of bread: Interact frees the player's hands, spawns a slice from the prefab,
 * puts it in the hand and marks the quest step. The loading flag closes the loaf to CanInteract
 * between HandleStartLoad and HandleEndLoad.
 */
#include "game/gameplay/interact/interact_items/kitchen/Loaf.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

namespace game {

bool Loaf::CanInteract(InteractData* interactData) {
    if (!interactData) return false;
    IPickable* carried = interactData->CarryingItem();
    return (!carried || carried->IsCanThrow()) && !_isLoading;
}

void Loaf::Interact(InteractData* interactData) {
    // The prefab is tested before TryFreeHands, so a loaf without one does not make the player
    // drop what she holds.
    RawBread* prefab = rawBreadPrefab.get();
    // Whatever cannot be put down keeps the hands full: no slice then.
    if (!interactData || !prefab || !interactData->TryFreeHands()) return;
    RawBread* slice =
        engine::Instantiate(prefab, {0, kSpawnHeight, 0}, engine::QuaternionMath::identity());
    // The hands are already free here; without a slice they stay empty and the step stays
    // unmarked.
    if (!slice) return;
    interactData->SetCarryingItem(slice, false);
    MarkDone(getRawBread.get());
}

void Loaf::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void Loaf::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("rawBreadPrefab", rawBreadPrefab)(
        "loadParent", loadParent)("getRawBread", getRawBread);
}

LUMORA_REGISTER_COMPONENT(Loaf);

}  // namespace game
