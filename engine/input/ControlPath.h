// A control named by its path: "<Keyboard>/space", "<Mouse>/leftButton", "<Mouse>/position",
// "<Touchscreen>/primaryTouch/press". A layout other than Keyboard, Mouse and Touchscreen names
// a virtual control that on-screen controls, bots and scripts set ("<Gamepad>/leftStick",
// "<OnScreen>/jump", "<TouchPad>/Rotate"). Layouts and control names match in any case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Mouse.h"

namespace engine {

enum class ControlDevice { Keyboard, Mouse, Touchscreen, Virtual };
enum class MouseControl { LeftButton, RightButton, MiddleButton, Position, Delta, Scroll };
// Controls of the primary touch; "<Touchscreen>/press" is short for "primaryTouch/press".
enum class TouchControl { Press, Position, Delta };

struct ControlPath {
    ControlDevice device = ControlDevice::Virtual;
    Key key = Key::None;
    MouseControl mouse = MouseControl::LeftButton;
    TouchControl touch = TouchControl::Press;
    // The path as written; and in lower case, which is what two paths compare by.
    std::string text;
    std::string id;

    // A control that is pressed and released rather than one that holds a position.
    bool isButton() const;
    std::optional<MouseButton> mouseButton() const;

    friend bool operator==(const ControlPath& a, const ControlPath& b) { return a.id == b.id; }
};

// The control a path names; on failure nullopt and, when asked, why.
std::optional<ControlPath> ParseControlPath(std::string_view path, std::string* error = nullptr);

}  // namespace engine
