/*
 * Ties the base class's countdown to the lucky wheel: the seconds come from PopupLuckyWheel's
 * static GetRemainTime, and OpenPopup shows that popup.
 */
#include "game/ui/popups/lucky_wheel/LuckyWheelButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/popups/lucky_wheel/PopupLuckyWheel.h"

namespace game {

int LuckyWheelButton::RemainTime() const {
    return PopupLuckyWheel::GetRemainTime();
}

void LuckyWheelButton::OpenPopup() {
    PopupLuckyWheel::Show();
}

LUMORA_REGISTER_COMPONENT(game::LuckyWheelButton);
LUMORA_REGISTER_OPERATION(game::LuckyWheelButton, OpenPopup);

}  // namespace game
