// The one way input gets in: the window, the headless runner, bots, on-screen controls and tests
// all queue through an injector, and the world's input system applies it at the next frame.
//
//   InputInjector in;                       // the current world's input
//   in.Press("<Keyboard>/space");           // held from the next frame on...
//   world.Step(dt);
//   in.Release("<Keyboard>/space");         // ...until released
//   in.Tap("<OnScreen>/interact");          // pressed and released within one frame
//   in.MoveStick({0, 1});                   // "<Gamepad>/leftStick" held pushed forward
//   in.Look({12, -3});                      // the look pad "Rotate" dragged this frame
//   in.TouchBegan(0, {540, 960}); in.TouchEnded(0, {540, 960});
//   in.TypeText("Anna"); in.KeyDown(Key::Backspace);  // the UI's selected field edits
//
// Bad input (a path that names no control, a number that is not finite) is refused: false and
// a warning, nothing queued.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"

namespace engine {

class InputSystem;
class World;

class InputInjector {
public:
    static constexpr std::string_view kStickPath = "<Gamepad>/leftStick";
    static constexpr std::string_view kLookAxis = "Rotate";
    // The touch that control-path presses of "<Touchscreen>/primaryTouch/press" use.
    static constexpr int kPathTouchId = 1000;

    // The current world's input system (made when missing). Without a current world every
    // call is refused.
    InputInjector();
    explicit InputInjector(World& world);

    InputSystem* system() const { return system_; }

    void KeyDown(Key key);
    void KeyUp(Key key);
    // A held key repeating (the window's key repeat): editing keys act again in the UI's
    // selected field; the key stays held and no action hears a new press.
    void KeyRepeat(Key key);
    // Text typed on the keyboard (UTF-8), for the UI's selected field. Empty text is refused.
    bool TypeText(std::string_view utf8);
    bool MouseMove(Vector2 position);
    bool MouseMoveBy(Vector2 delta);
    void MouseButtonDown(MouseButton button = MouseButton::Left);
    void MouseButtonUp(MouseButton button = MouseButton::Left);
    bool MouseScroll(Vector2 delta);
    bool TouchBegan(int touchId, Vector2 position);
    bool TouchMoved(int touchId, Vector2 position);
    bool TouchEnded(int touchId, Vector2 position);
    void TouchCanceled(int touchId);

    // Any control by path. Press holds a button until Release; a value of a button control
    // presses it from the press point on. A position or stick cannot be pressed.
    bool Press(std::string_view path);
    bool Release(std::string_view path);
    // Press and release within one frame.
    bool Tap(std::string_view path);
    bool SetValue(std::string_view path, Vector2 value);
    bool SetValue(std::string_view path, float value) { return SetValue(path, Vector2{value, 0}); }
    // Adds to a delta for this frame ("<Mouse>/delta", "<Mouse>/scroll", a pad's axis).
    bool AddDelta(std::string_view path, Vector2 delta);

    // The joystick's value (cut to length 1); zero lets it go.
    bool MoveStick(Vector2 value, std::string_view path = kStickPath);
    // A drag of the look pad this frame, in the pad's units.
    bool Look(Vector2 delta, std::string_view axis = kLookAxis);

private:
    bool Usable(std::string_view what) const;
    bool Finite(Vector2 v, std::string_view what) const;
    std::optional<ControlPath> Parse(std::string_view path) const;
    bool SetButton(const ControlPath& c, bool down);

    InputSystem* system_ = nullptr;
};

}  // namespace engine
