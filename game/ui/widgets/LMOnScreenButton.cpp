/*
 * Turns one call into a full press of the control by sending 1 and then 0 through the base class.
 */
#include "game/ui/widgets/LMOnScreenButton.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void LMOnScreenButton::SendValueToControl() {
    engine::OnScreenControl::SendValueToControl(1.0f);
    // Without this the control would stay held.
    engine::OnScreenControl::SendValueToControl(0.0f);
}

LUMORA_REGISTER_COMPONENT(game::LMOnScreenButton);
LUMORA_REGISTER_OPERATION(game::LMOnScreenButton, SendValueToControl);

}  // namespace game
