/*
 * Opens the title screen through PanelInstance and answers its two buttons. Show relies on New to
 * register the panel as the class's instance before OnAppear runs; OnDisappear clears that
 * instance after the base class has done its part.
 */
#include "game/ui/panels/MainScreen.h"

#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/PopupNoInternet.h"
#include "game/ui/popups/PopupSetting.h"
#include "game/utils/AudioAssistant.h"

namespace game {

MainScreen* MainScreen::Instance() {
    return PanelInstance<MainScreen>::Get();
}

void MainScreen::Show() {
    if (MainScreen* panel = PanelInstance<MainScreen>::New(UiPanelType::MainScreen))
        panel->OnAppear();
}

void MainScreen::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<MainScreen>::Clear(this);
}

void MainScreen::StartGame() {
    AudioAssistant::Shot(TypeSound::Button);
    // The network is tested on each press, and the early return keeps the play screen from opening
    // without it.
    if (!GameManager::NetworkAvailable()) {
        PopupNoInternet::Show();
        return;
    }
    PlayScreen::Show();
}

void MainScreen::ShowSetting() {
    AudioAssistant::Shot(TypeSound::Button);
    PopupSetting::Show();
}

LUMORA_REGISTER_COMPONENT(MainScreen);
LUMORA_REGISTER_OPERATION(MainScreen, StartGame);
LUMORA_REGISTER_OPERATION(MainScreen, ShowSetting);

}  // namespace game
