/*
 * Opens the demo shop screen and keeps its tab buttons in step with one chosen index. Appearing,
 * Init and the three argument-free tab operations end in SelectTabs, which passes the choice to
 * the buttons; they in turn show or hide their contents.
 */
#include "game/ui/demo/DemoShopScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/demo/DemoTabButton.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

DemoShopScreen* DemoShopScreen::Instance() {
    return PanelInstance<DemoShopScreen>::Get();
}

void DemoShopScreen::Show() {
    if (auto* panel = PanelInstance<DemoShopScreen>::New(UiPanelType::ScreenDemoShop))
        panel->OnAppear();
}

void DemoShopScreen::OnAppear() {
    UIPanel::OnAppear();
    SelectTabs(0);
}

void DemoShopScreen::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<DemoShopScreen>::Clear(this);
}

void DemoShopScreen::SelectTabs(int tabIndex) {
    // Unselected tabs are told too, so the previous one closes. With index 1 of three, the buttons
    // get false, true, false; an index outside the list deselects them all. Empty references are
    // skipped.
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i)
        if (DemoTabButton* tab = tabButtons[i].get()) tab->SetSelected(i == tabIndex);
}

void DemoShopScreen::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("tabButtons", tabButtons);
}

LUMORA_REGISTER_COMPONENT(game::DemoShopScreen);
LUMORA_REGISTER_OPERATION(game::DemoShopScreen, SelectTabs);
LUMORA_REGISTER_OPERATION(game::DemoShopScreen, SelectTab0);
LUMORA_REGISTER_OPERATION(game::DemoShopScreen, SelectTab1);
LUMORA_REGISTER_OPERATION(game::DemoShopScreen, SelectTab2);
LUMORA_REGISTER_OPERATION(game::DemoShopScreen, Close);

}  // namespace game
