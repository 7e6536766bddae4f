/*
 * Checks, lists and runs the cheat panel's actions by name. The names come from a static call on
 * TestButton, so they can be checked and listed before a panel exists, while running one needs the
 * panel object in the world.
 */
#include "app/headless/CheatCommands.h"

#include <algorithm>

#include "app/headless/PanelCommands.h"
#include "engine/core/Object.h"
#include "game/ui/cheat/TestButton.h"

namespace lumora {

bool CheatCommands::Knows(std::string_view name) {
    const auto names = game::TestButton::ActionNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string CheatCommands::Names() {
    std::string text;
    for (std::string_view name : game::TestButton::ActionNames())
        text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

DriveAnswer CheatCommands::Run(const std::string& name) {
    // The panel sits hidden on the play screen: found even while it is closed.
    auto* cheats = engine::Object::FindObjectOfType<game::TestButton>(true);
    if (!cheats) return {false, "cheat: there is no cheat panel (the play screen is not made yet)"};
    if (!cheats->Run(name)) return {false, "cheat: " + name + " is no action of the cheat panel"};
    // Described after the action has run, so that the answer shows the panels it left open. A
    // failed description is left out and does not fail the cheat.
    const DriveAnswer panels = PanelCommands::Describe();
    return {true, "cheat: ran " + name + (panels.ok ? "; " + panels.text : "")};
}

}  // namespace lumora
