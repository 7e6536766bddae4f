/*
 * Passes each call of the interactable protocol on to authored slots; the interaction record
 * itself is not handed to them.
 */
#include "game/gameplay/interact/InteractableTemplate.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void InteractableTemplate::Interact(InteractData*) {
    onInteract.Invoke();
}

bool InteractableTemplate::CanInteract(InteractData*) {
    bool result = true;
    // Refers to a local variable, so a check has to answer during Invoke and must not keep the
    // callback for later.
    const CheckAnswer answer = [&result](bool value) { result = value; };
    onCheckInteractable.Invoke(answer);
    return result;
}

void InteractableTemplate::Highlight(bool highlighted) {
    if (highlighted)
        onFocus.Invoke();
    else
        onLoseFocus.Invoke();
}

void InteractableTemplate::Reflect(engine::Fields& f) {
    f("onFocus", onFocus)("onLoseFocus", onLoseFocus)("onInteract", onInteract)(
        "onCheckInteractable", onCheckInteractable);
}

LUMORA_REGISTER_COMPONENT(InteractableTemplate);

}  // namespace game
