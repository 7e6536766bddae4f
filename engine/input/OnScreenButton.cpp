/*
 * Sends 1 on press and rest on release, with the base class's held flag as its only state.
 */
#include "engine/input/OnScreenButton.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

LUMORA_REGISTER_COMPONENT(engine::OnScreenButton);
LUMORA_REGISTER_OPERATION(engine::OnScreenButton, Press);
LUMORA_REGISTER_OPERATION(engine::OnScreenButton, Release);

void OnScreenButton::Press() {
    if (!isActiveAndEnabled()) return;
    SendValueToControl(1.0f);
}

void OnScreenButton::Release() {
    // A release with nothing held sends nothing.
    if (holdingValue()) SentDefaultValueToControl();
}

}  // namespace engine
