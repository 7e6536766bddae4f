/*
 * Turns a left pointer click or a direct Press into the onClick signal; both take the same check,
 * so an inactive or non-interactable button stays silent.
 */
#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("onClick", onClick_);
}

LUMORA_REGISTER_COMPONENT(engine::Button);
LUMORA_REGISTER_OPERATION(engine::Button, Press);

}  // namespace engine
