// The heads-up display's shortcut to the settings.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SettingButton : public engine::Behaviour {
public:
    void OpenSetting();
};

}  // namespace game
