/*
 * Supplies the default key bindings and turns a set of bindings into lines for the help overlay.
 * The help text is fixed lines, then one line per bound action, then the overlay keys.
 */
#include "frontend/input/DesktopBindings.h"

#include <cctype>

namespace frontend {

DesktopBindings DesktopBindings::Defaults() {
    DesktopBindings b;
    b.actions.push_back({engine::Key::Space, "<OnScreen>/jump", "Jump", ""});
    return b;
}

std::vector<HelpLine> HelpLines(const DesktopBindings& bindings) {
    std::vector<HelpLine> lines = {
        {"W A S D / arrows", "Move (the on-screen joystick)"},
        {"Mouse drag / right button", "Look around (the touch pad)"},
        {"Left click", "Tap"},
        {"Mouse wheel", "Scroll"},
        // The player's own key bindings, beside her on-screen buttons.
        {"E", "Interact"},
        {"Q", "Throw"},
        {"R", "Use the carried item"},
        {"F", "Focus action"},
    };
    for (const ActionKey& a : bindings.actions) {
        std::string name = engine::KeyControlName(a.key);
        // The cast keeps toupper defined for negative char values; an empty name is left alone.
        if (!name.empty())
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        std::string action = a.label;
        // Falls back from label to control path to button path, so an unlabelled action still
        // shows something.
        if (action.empty()) action = a.controlPath.empty() ? a.button : a.controlPath;
        lines.push_back({name, action});
    }
    lines.push_back({"F1", "Show or hide this help"});
    lines.push_back({"F3", "Show or hide the debug overlay"});
    return lines;
}

}  // namespace frontend
