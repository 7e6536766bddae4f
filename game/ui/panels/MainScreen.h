// The title screen, shown when the last screen closes: a start button.
#pragma once

#include "game/ui/UIPanel.h"

namespace game {

class MainScreen : public UIPanel {
public:
    // The shown main screen, or null.
    static MainScreen* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::MainScreen; }
    void OnDisappear() override;

    // The start button: the play screen (which closes this one) when the network is there.
    void StartGame();
};

}  // namespace game
