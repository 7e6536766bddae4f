// The no-connection notice: up for 3 s of game time.
#pragma once

#include "game/ui/UIPanel.h"

namespace game {

class PopupNoInternet : public UIPanel {
public:
    static constexpr float kSeconds = 3;

    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupNoInternet; }
};

}  // namespace game
