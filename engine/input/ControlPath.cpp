/*
 * Turns a written path such as "<Mouse>/leftButton" into a ControlPath. ParseControlPath first
 * checks the shape (a layout in angle brackets, a slash, the control text) and then looks the
 * control up by layout: keyboard names through KeyFromControlName, mouse and touch names in the
 * tables here. A layout that matches none of the three becomes a virtual control, whose name is
 * checked for its characters alone. Failures go through Fail, so the caller gets nullopt and, if
 * it passed a string, the reason.
 */
#include "engine/input/ControlPath.h"

#include <array>
#include <utility>

#include "engine/input/NameMatch.h"

namespace engine {

namespace {

// The constant false lets a check report and fail in one return statement; a null error just drops
// the message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Segments after the layout: non-empty, printable, no spaces or angle brackets.
bool ValidControlText(std::string_view control, std::string_view full, std::string* error) {
    if (control.empty())
        return Fail(error, "control path '" + std::string(full) + "' names no control");
    // True at the start and after each slash, so a slash met while it is set ends an empty part:
    // "a//b" fails at its second slash, "/a" at its first.
    bool segmentStart = true;
    for (char c : control) {
        if (c == '/') {
            if (segmentStart) {
                return Fail(error, "control path '" + std::string(full) + "' has an empty part");
            }
            segmentStart = true;
            continue;
        }
        // Without the cast, bytes above 0x7f (UTF-8 text) could be negative and be refused as
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7f || c == '<' || c == '>') {
            return Fail(error, "control path '" + std::string(full) +
                                   "' holds a character that "
                                   "no control name has");
        }
        segmentStart = false;
    }
    // After the loop this is set only when the text ends in a slash, as in "a/".
    if (segmentStart)
        return Fail(error, "control path '" + std::string(full) + "' has an empty part");
    return true;
}

struct MouseName {
    std::string_view name;
    MouseControl control;
};
constexpr std::array<MouseName, 6> kMouseNames{{{"leftButton", MouseControl::LeftButton},
                                                {"rightButton", MouseControl::RightButton},
                                                {"middleButton", MouseControl::MiddleButton},
                                                {"position", MouseControl::Position},
                                                {"delta", MouseControl::Delta},
                                                {"scroll", MouseControl::Scroll}}};

struct TouchName {
    std::string_view name;
    TouchControl control;
};
// Both spellings of a control are listed; ParseControlPath gives the two one id.
constexpr std::array<TouchName, 6> kTouchNames{{{"primaryTouch/press", TouchControl::Press},
                                                {"primaryTouch/position", TouchControl::Position},
                                                {"primaryTouch/delta", TouchControl::Delta},
                                                {"press", TouchControl::Press},
                                                {"position", TouchControl::Position},
                                                {"delta", TouchControl::Delta}}};

}  // namespace

bool ControlPath::isButton() const {
    switch (device) {
        case ControlDevice::Keyboard:
            return true;
        case ControlDevice::Mouse:
            return mouse == MouseControl::LeftButton || mouse == MouseControl::RightButton ||
                   mouse == MouseControl::MiddleButton;
        case ControlDevice::Touchscreen:
            return touch == TouchControl::Press;
        case ControlDevice::Virtual:
            // The path does not tell what a virtual control holds, so even "<OnScreen>/jump"
            // answers false.
            return false;
    }
    return false;
}

std::optional<MouseButton> ControlPath::mouseButton() const {
    if (device != ControlDevice::Mouse) return std::nullopt;
    switch (mouse) {
        case MouseControl::LeftButton:
            return MouseButton::Left;
        case MouseControl::RightButton:
            return MouseButton::Right;
        case MouseControl::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

std::optional<ControlPath> ParseControlPath(std::string_view path, std::string* error) {
    const std::string full(path);
    if (path.empty() || path.front() != '<') {
        Fail(error, "control path '" + full + "' does not begin with a <Layout>");
        return std::nullopt;
    }
    const auto close = path.find('>');
    // A close of 1 is the path "<>", where the layout would be empty.
    if (close == std::string_view::npos || close == 1) {
        Fail(error, "control path '" + full + "' has no layout name between < and >");
        return std::nullopt;
    }
    const std::string_view layout = path.substr(1, close - 1);
    // The layout stops before the first '>', so that character cannot occur here and is not
    // tested.
    for (char c : layout) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7f || c == '<' || c == '/') {
            Fail(error, "control path '" + full + "' has a bad layout name");
            return std::nullopt;
        }
    }
    // The size is tested first, so a path that ends at the bracket is never read past its end.
    if (close + 1 >= path.size() || path[close + 1] != '/') {
        Fail(error, "control path '" + full + "' needs a / after the layout");
        return std::nullopt;
    }
    // For "<Mouse>/" the start equals the size, which substr allows; the empty result is then
    // refused by ValidControlText.
    const std::string_view control = path.substr(close + 2);
    if (!ValidControlText(control, path, error)) return std::nullopt;

    ControlPath out;
    out.text = full;
    // Two paths compare by id, so case is folded here. Mouse and virtual controls keep this id;
    // keyboard and touch controls replace it below.
    out.id = ToLower(path);
    if (EqualsIgnoreCase(layout, "Keyboard")) {
        const auto key = KeyFromControlName(control);
        if (!key) {
            Fail(error, "control path '" + full + "': the keyboard has no key '" +
                            std::string(control) + "'");
            return std::nullopt;
        }
        out.device = ControlDevice::Keyboard;
        out.key = *key;
        // Built from the key and not from the text, so whatever spelling led to this key, the id
        // is the same.
        out.id = "<keyboard>/" + ToLower(KeyControlName(*key));
        return out;
    }
    if (EqualsIgnoreCase(layout, "Mouse")) {
        for (const auto& m : kMouseNames) {
            if (EqualsIgnoreCase(m.name, control)) {
                out.device = ControlDevice::Mouse;
                out.mouse = m.control;
                return out;
            }
        }
        Fail(error, "control path '" + full + "': the mouse has no control '" +
                        std::string(control) + "'");
        return std::nullopt;
    }
    if (EqualsIgnoreCase(layout, "Touchscreen")) {
        for (const auto& t : kTouchNames) {
            if (EqualsIgnoreCase(t.name, control)) {
                out.device = ControlDevice::Touchscreen;
                // For "press" rfind finds no slash and returns npos; npos + 1 wraps to 0, so the
                // whole name is kept. "primaryTouch/press" is cut after its slash, and both end as
                // "<touchscreen>/primarytouch/press".
                out.touch = t.control;
                // The short form and the long form are one control.
                out.id =
                    "<touchscreen>/primarytouch/" + ToLower(t.name.substr(t.name.rfind('/') + 1));
                return out;
            }
        }
        Fail(error, "control path '" + full + "': the touch screen has no control '" +
                        std::string(control) + "'");
        return std::nullopt;
    }
    // The layout name is not checked against a list, so a misspelt "<Keybord>/space" also ends
    // here, without an error.
    out.device = ControlDevice::Virtual;
    return out;
}

}  // namespace engine
