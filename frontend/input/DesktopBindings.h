// How a desktop player's keys and mouse stand in for the phone's touch controls. The front-end
// knows no game: the application passes the control paths its actions bind.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace frontend {

// A key for an action button: it holds a control pressed while it is down, and/or clicks a UI
// button (found by its object's path, "PlayScreen/Buttons/Throw") when it goes down.
struct ActionKey {
    engine::Key key = engine::Key::None;
    std::string controlPath;  // "<OnScreen>/jump"
    std::string label;        // for the help overlay
    std::string button;       // an object path; its Button is clicked while it is shown
};

struct DesktopBindings {
    // Look-pad units per pixel the mouse moves while looking: at 1 a mouse drag looks as far
    // as the same drag of a finger on the pad.
    float lookSensitivity = 1;
    // The stick the movement keys push.
    std::string stickPath = "<Gamepad>/leftStick";
    std::vector<ActionKey> actions;

    // Space as the jump button; the application adds its own action keys.
    static DesktopBindings Defaults();
};

// One line per control for the help overlay, fixed mappings first.
struct HelpLine {
    std::string keys;
    std::string action;
};
std::vector<HelpLine> HelpLines(const DesktopBindings& bindings);

}  // namespace frontend
