/*
 * Opens the settings popup when the registered OpenSetting operation is invoked, and keeps no
 * state.
 */
#include "game/ui/widgets/SettingButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/popups/PopupSetting.h"

namespace game {

void SettingButton::OpenSetting() {
    PopupSetting::Show();
}

LUMORA_REGISTER_COMPONENT(game::SettingButton);
LUMORA_REGISTER_OPERATION(game::SettingButton, OpenSetting);

}  // namespace game
