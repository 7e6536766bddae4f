/*
 * Lets a carried food package store itself and then marks the quest step. CarriedFood is the
 * single test behind both CanInteract and Interact, so what is offered and what is done agree.
 */
#include "game/gameplay/interact/interact_items/kitchen/Fridge.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

namespace game {

namespace {

IFoodContainer* CarriedFood(InteractData* interactData) {
    // Null for missing data, empty hands or an item of another kind.
    return interactData ? dynamic_cast<IFoodContainer*>(interactData->CarryingItem()) : nullptr;
}

}  // namespace

bool Fridge::CanInteract(InteractData* interactData) {
    return CarriedFood(interactData) != nullptr;
}

void Fridge::Interact(InteractData* interactData) {
    IFoodContainer* food = CarriedFood(interactData);
    // Checked again so that a call without a package leaves the quest step unmarked.
    if (!food) return;
    food->StorageFood(interactData);
    MarkDone(storageFoodStep.get());
}

void Fridge::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void Fridge::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("storageFoodStep", storageFoodStep);
}

LUMORA_REGISTER_COMPONENT(game::Fridge);

}  // namespace game
