/*
 * Passes a use on to the authored onInteract event with the caller's interaction record. Interact
 * does not test canInteract itself, so a caller that respects the flag has to ask CanInteract
 * first.
 */
#include "game/gameplay/interact/human/BasicInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

void BasicInteractable::Interact(InteractData* interactData) {
    onInteract.Invoke(interactData);
}

bool BasicInteractable::CanInteract(InteractData*) {
    return canInteract;
}

void BasicInteractable::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BasicInteractable::Reflect(engine::Fields& f) {
    f("onInteract", onInteract)("highlight", highlight)("col", col)("canInteract", canInteract);
}

LUMORA_REGISTER_COMPONENT(BasicInteractable);

}  // namespace game
