/*
 * Keeps one on/off flag and invokes the slot that matches the state it is put into. An interaction
 * goes through Toggle, which picks TurnOn or TurnOff from the flag, while Start goes straight to
 * TurnOff.
 */
#include "game/gameplay/interact/BasicToggleable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BasicToggleable::Start() {
    TurnOff();
}

void BasicToggleable::Toggle() {
    if (_isActive)
        TurnOff();
    else
        TurnOn();
}

void BasicToggleable::TurnOn() {
    // Set before the slot runs, so an operation wired to it that asks IsActive gets the new state.
    _isActive = true;
    onTurnOn.Invoke();
}

void BasicToggleable::TurnOff() {
    _isActive = false;
    onTurnOff.Invoke();
}

void BasicToggleable::Interact(InteractData*) {
    Toggle();
}

bool BasicToggleable::CanInteract(InteractData*) {
    return true;
}

void BasicToggleable::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BasicToggleable::Reflect(engine::Fields& f) {
    f("highlight", highlight)("onTurnOn", onTurnOn)("onTurnOff", onTurnOff);
}

LUMORA_REGISTER_COMPONENT(BasicToggleable);
LUMORA_REGISTER_OPERATION(BasicToggleable, Toggle);
LUMORA_REGISTER_OPERATION(BasicToggleable, TurnOn);
LUMORA_REGISTER_OPERATION(BasicToggleable, TurnOff);

}  // namespace game
