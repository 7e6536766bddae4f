#include "game/ui/panels/MainScreen.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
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
    if (!GameManager::NetworkAvailable()) {
        engine::Log::Warning("MainScreen: no connection; the game does not start");
        return;
    }
    PlayScreen::Show();
}

LUMORA_REGISTER_COMPONENT(MainScreen);
LUMORA_REGISTER_OPERATION(MainScreen, StartGame);

}  // namespace game
