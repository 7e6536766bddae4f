// The title screen, shown when the last screen closes: a start button and a settings button.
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

    // The start button: the play screen (which closes this one) when the network is there, else
    // the no-connection notice over this screen.
    void StartGame();
    // The settings button.
    void ShowSetting();
};

}  // namespace game
