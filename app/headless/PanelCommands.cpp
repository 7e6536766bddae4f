/*
 * Reports which panels the game shows and carries out its back action, giving one line of text for
 * each. Both commands look up the panel manager afresh through Gui and fail with a message when it
 * has no instance.
 */
#include "app/headless/PanelCommands.h"

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace lumora {

namespace {

// The panel must not be null: its id is read straight away.
std::string Named(const game::UIPanel* panel) {
    const game::UiPanelType id = panel->GetId();
    return std::string(engine::NameOf(id)) + "(" + std::to_string(static_cast<int>(id)) + ")";
}

std::string List(const std::vector<game::UIPanel*>& panels) {
    if (panels.empty()) return "none";
    std::string text;
    for (const game::UIPanel* p : panels)
        text += (text.empty() ? "" : ", ") + Named(p);
    return text;
}

game::GUIManager* Gui() {
    return game::GUIManager::HasInstance() ? game::GUIManager::Instance() : nullptr;
}

}  // namespace

DriveAnswer PanelCommands::Describe() {
    game::GUIManager* gui = Gui();
    if (!gui) return {false, "panels: the game has no panel manager"};
    return {true, "panels: screens " + List(gui->screenStack()) + "; popups " +
                      List(gui->showingPopups()) + "; notices " +
                      List(gui->showingNotifications())};
}

DriveAnswer PanelCommands::Back() {
    game::GUIManager* gui = Gui();
    if (!gui) return {false, "back: the game has no panel manager"};
    if (game::UIPanel* top = gui->GetTopPopup()) {
        // The name is taken before the close, so the answer does not depend on what Close does to
        // the panel.
        const std::string name = Named(top);
        top->Close();
        return {true, "back: closed " + name};
    }
    game::UIPanel* screen = gui->GetCurrentScreen();
    if (!screen) return {false, "back: nothing shows"};
    const std::string name = Named(screen);
    gui->GoBackLastScreen();
    // The current screen is asked for again because going back may have changed it, and there may
    // be none left.
    const game::UIPanel* now = gui->GetCurrentScreen();
    return {true, "back: left " + name + " for " + (now ? Named(now) : std::string("nothing"))};
}

}  // namespace lumora
