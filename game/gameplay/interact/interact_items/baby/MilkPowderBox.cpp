/*
 * Passes milk powder to the container the player carries. CanInteract and Interact pick the target
 * through the same ReadyContainer check, and the target does the transfer: GiveMilkPowder only
 * calls its GetMilkPowder with the box as source. Nothing here lowers the box's own powder flag.
 */
#include "game/gameplay/interact/interact_items/baby/MilkPowderBox.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"

namespace game {

// A bottle that is washed and filled but has no powder passes. Empty hands, a null interactData or
// another kind of item give null, since dynamic_cast of null is null.
IMilkPowderContainer* MilkPowderBox::ReadyContainer(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    auto* container = dynamic_cast<IMilkPowderContainer*>(carried);
    return container && !container->HasPowder() && container->CanGetMilkPowder() ? container
                                                                                 : nullptr;
}

bool MilkPowderBox::CanInteract(InteractData* interactData) {
    return !_isLoading && ReadyContainer(interactData);
}

void MilkPowderBox::Interact(InteractData* interactData) {
    IMilkPowderContainer* container = ReadyContainer(interactData);
    if (!container) return;
    // Played after the container check, so a refused interaction moves no hand.
    if (PlayerAnimation* animation = care_hand::Animation(interactData)) animation->TakeObject();
    GiveMilkPowder(container);
}

void MilkPowderBox::GiveMilkPowder(IMilkPowderContainer* target) {
    if (target) target->GetMilkPowder(this);
}

void MilkPowderBox::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void MilkPowderBox::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("loadParent", loadParent);
}

LUMORA_REGISTER_COMPONENT(MilkPowderBox);

}  // namespace game
