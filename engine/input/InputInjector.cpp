/*
 * Turns calls for keys, mouse, touches and controls named by path into InputEvents and queues them
 * on one InputSystem, which applies them at its next update. Calls by path parse the path, then
 * choose by device, and for keys, mouse and touch end in the same methods that callers can use
 * directly. A missing system is refused before system_ is used, and vectors must be finite before
 * they are queued. The position and held state of the path touch live in the InputSystem, so
 * injectors of one world share them.
 */
#include "engine/input/InputInjector.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// The other fields keep their defaults, so the caller sets just those that its kind of event
// needs.
InputEvent Make(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

std::string Text(Vector2 v) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely on the literal-plus-string form.
    std::string text = "(";
    text.append(std::to_string(v.x)).append(", ").append(std::to_string(v.y)).append(")");
    return text;
}

}  // namespace

// The system is taken once, here: a later change of the current world does not redirect this
// injector. With no current world system_ is null, and Usable refuses the calls.
InputInjector::InputInjector() : system_(InputSystem::Get()) {}

InputInjector::InputInjector(World& world) : system_(&world.GetSystem<InputSystem>()) {}

bool InputInjector::Usable(std::string_view what) const {
    if (system_) return true;
    Log::Warning("Input: " + std::string(what) + " ignored: there is no world to take it");
    return false;
}

bool InputInjector::Finite(Vector2 v, std::string_view what) const {
    // One bad part refuses the whole vector. A NaN let through by MouseMoveBy would stay in the
    // system's running mouse position through later relative moves.
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::Warning("Input: " + std::string(what) + " refused: " + Text(v) + " is not a finite value");
    return false;
}

std::optional<ControlPath> InputInjector::Parse(std::string_view path) const {
    std::string why;
    auto control = ParseControlPath(path, &why);
    // The parser fills in the reason, and the empty result makes the caller return false.
    if (!control) Log::Warning("Input: " + why + "; nothing is sent");
    return control;
}

void InputInjector::KeyDown(Key key) {
    if (!Usable("key down")) return;
    InputEvent e = Make(InputEvent::Kind::KeyDown);
    e.key = key;
    system_->Queue(std::move(e));
}

void InputInjector::KeyUp(Key key) {
    if (!Usable("key up")) return;
    InputEvent e = Make(InputEvent::Kind::KeyUp);
    e.key = key;
    system_->Queue(std::move(e));
}

void InputInjector::KeyRepeat(Key key) {
    if (!Usable("key repeat")) return;
    InputEvent e = Make(InputEvent::Kind::KeyRepeat);
    e.key = key;
    system_->Queue(std::move(e));
}

bool InputInjector::TypeText(std::string_view utf8) {
    if (!Usable("typed text")) return false;
    if (utf8.empty()) {
        Log::Warning("Input: typed text refused: it is empty");
        return false;
    }
    InputEvent e = Make(InputEvent::Kind::Text);
    e.text = std::string(utf8);
    system_->Queue(std::move(e));
    return true;
}

bool InputInjector::MouseMove(Vector2 position) {
    // Usable runs first, so a call with no world gives one warning and not two.
    if (!Usable("mouse move") || !Finite(position, "mouse move")) return false;
    InputEvent e = Make(InputEvent::Kind::MouseMove);
    e.value = position;
    system_->Queue(std::move(e));
    return true;
}

bool InputInjector::MouseMoveBy(Vector2 delta) {
    if (!Usable("mouse move") || !Finite(delta, "mouse move")) return false;
    InputEvent e = Make(InputEvent::Kind::MouseMoveBy);
    e.value = delta;
    system_->Queue(std::move(e));
    return true;
}

void InputInjector::MouseButtonDown(MouseButton button) {
    if (!Usable("mouse button")) return;
    InputEvent e = Make(InputEvent::Kind::MouseButtonDown);
    e.button = button;
    system_->Queue(std::move(e));
}

void InputInjector::MouseButtonUp(MouseButton button) {
    if (!Usable("mouse button")) return;
    InputEvent e = Make(InputEvent::Kind::MouseButtonUp);
    e.button = button;
    system_->Queue(std::move(e));
}

bool InputInjector::MouseScroll(Vector2 delta) {
    if (!Usable("mouse scroll") || !Finite(delta, "mouse scroll")) return false;
    InputEvent e = Make(InputEvent::Kind::MouseScroll);
    e.value = delta;
    system_->Queue(std::move(e));
    return true;
}

bool InputInjector::TouchBegan(int touchId, Vector2 position) {
    if (!Usable("touch") || !Finite(position, "touch")) return false;
    InputEvent e = Make(InputEvent::Kind::TouchBegan);
    e.touchId = touchId;
    e.value = position;
    system_->Queue(std::move(e));
    return true;
}

bool InputInjector::TouchMoved(int touchId, Vector2 position) {
    if (!Usable("touch") || !Finite(position, "touch")) return false;
    InputEvent e = Make(InputEvent::Kind::TouchMoved);
    e.touchId = touchId;
    e.value = position;
    system_->Queue(std::move(e));
    return true;
}

bool InputInjector::TouchEnded(int touchId, Vector2 position) {
    if (!Usable("touch") || !Finite(position, "touch")) return false;
    InputEvent e = Make(InputEvent::Kind::TouchEnded);
    e.touchId = touchId;
    e.value = position;
    system_->Queue(std::move(e));
    return true;
}

void InputInjector::TouchCanceled(int touchId) {
    if (!Usable("touch")) return;
    InputEvent e = Make(InputEvent::Kind::TouchCanceled);
    e.touchId = touchId;
    system_->Queue(std::move(e));
}

// Callers have already checked system_ and parsed the path. The cases that break out of the switch
// share the warning at its end and return false.
bool InputInjector::SetButton(const ControlPath& c, bool down) {
    switch (c.device) {
        case ControlDevice::Keyboard:
            down ? KeyDown(c.key) : KeyUp(c.key);
            return true;
        case ControlDevice::Mouse: {
            const auto button = c.mouseButton();
            if (!button) break;
            down ? MouseButtonDown(*button) : MouseButtonUp(*button);
            return true;
        }
        case ControlDevice::Touchscreen: {
            if (c.touch != TouchControl::Press) break;
            // The path touch goes down and up where the path position last put it.
            const Vector2 at = system_->pathTouchPosition();
            // Asking for the state it already has succeeds and queues nothing; a second TouchBegan
            // for the same finger would be dropped with a warning when applied.
            if (down == system_->pathTouchDown()) return true;
            // Changed now, while the event still waits in the queue, so that both halves of a Tap
            // see the right state.
            system_->SetPathTouchDown(down);
            return down ? TouchBegan(kPathTouchId, at) : TouchEnded(kPathTouchId, at);
        }
        case ControlDevice::Virtual: {
            InputEvent e = Make(InputEvent::Kind::ControlValue);
            e.path = c.text;
            e.id = c.id;
            // A press is full strength along x, so an axis that reads x gets 1, and 0 after the
            // release.
            e.value = down ? Vector2{1, 0} : Vector2{0, 0};
            system_->Queue(std::move(e));
            return true;
        }
    }
    Log::Warning("Input: '" + c.text + "' is not a button and cannot be pressed or released");
    return false;
}

bool InputInjector::Press(std::string_view path) {
    if (!Usable("press")) return false;
    auto c = Parse(path);
    return c && SetButton(*c, true);
}

bool InputInjector::Release(std::string_view path) {
    if (!Usable("release")) return false;
    auto c = Parse(path);
    return c && SetButton(*c, false);
}

bool InputInjector::Tap(std::string_view path) {
    if (!Usable("tap")) return false;
    auto c = Parse(path);
    // Both events enter the queue in this order, and InputSystem::Update evaluates actions after
    // each change, so an action can see the press even though the control is up again when the
    // update ends.
    return c && SetButton(*c, true) && SetButton(*c, false);
}

bool InputInjector::SetValue(std::string_view path, Vector2 value) {
    if (!Usable("value") || !Finite(value, "value for '" + std::string(path) + "'")) return false;
    auto c = Parse(path);
    if (!c) return false;
    // The length decides, not the sign or direction: {0.3, 0.4} has length 0.5, so it presses at a
    // press point of 0.4 and releases at 0.6.
    if (c->isButton()) return SetButton(*c, glm::length(value) >= system_->pressPoint());
    switch (c->device) {
        case ControlDevice::Mouse:
            if (c->mouse == MouseControl::Position) return MouseMove(value);
            // For the mouse's delta and scroll, setting a value is the same as adding it.
            return AddDelta(path, value);
        case ControlDevice::Touchscreen:
            if (c->touch == TouchControl::Position) {
                // Stored even when no touch is down: after {540, 960} is set, a later press begins
                // its touch there. While the touch is down, the move is queued as well.
                system_->SetPathTouchPosition(value);
                return !system_->pathTouchDown() || TouchMoved(kPathTouchId, value);
            }
            break;
        case ControlDevice::Virtual: {
            InputEvent e = Make(InputEvent::Kind::ControlValue);
            e.path = c->text;
            e.id = c->id;
            e.value = value;
            system_->Queue(std::move(e));
            return true;
        }
        default:
            break;
    }
    Log::Warning("Input: '" + c->text + "' cannot be set to a value");
    return false;
}

// Only the mouse's delta and scroll and virtual controls are taken; keys, mouse buttons, the mouse
// position and touch controls fall through to the warning.
bool InputInjector::AddDelta(std::string_view path, Vector2 delta) {
    if (!Usable("delta") || !Finite(delta, "delta for '" + std::string(path) + "'")) return false;
    auto c = Parse(path);
    if (!c) return false;
    if (c->device == ControlDevice::Mouse && c->mouse == MouseControl::Delta) {
        return MouseMoveBy(delta);
    }
    if (c->device == ControlDevice::Mouse && c->mouse == MouseControl::Scroll) {
        return MouseScroll(delta);
    }
    if (c->device == ControlDevice::Virtual) {
        InputEvent e = Make(InputEvent::Kind::ControlDelta);
        e.path = c->text;
        e.id = c->id;
        e.value = delta;
        system_->Queue(std::move(e));
        return true;
    }
    Log::Warning("Input: '" + c->text + "' does not take deltas");
    return false;
}

bool InputInjector::MoveStick(Vector2 value, std::string_view path) {
    if (!Usable("stick") || !Finite(value, "stick")) return false;
    // Only longer values are cut, so a half push stays half: {3, 4} becomes {0.6, 0.8} and {0.3,
    // 0.4} is left alone. Zero also skips normalize, which would divide by its length.
    if (glm::length(value) > 1) value = glm::normalize(value);
    return SetValue(path, value);
}

bool InputInjector::Look(Vector2 delta, std::string_view axis) {
    if (axis.empty()) {
        Log::Warning("Input: a look needs the name of a pad's axis");
        return false;
    }
    // The default axis "Rotate" gives "<TouchPad>/Rotate".
    return AddDelta("<TouchPad>/" + std::string(axis), delta);
}

}  // namespace engine
