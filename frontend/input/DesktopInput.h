// Turns the window's keyboard, mouse and touch events into the engine's input, through the same
// injector bots and tests use:
//   - every key goes to the keyboard device (a held key's repeats as repeats, which only text
//     editing hears); keys of the bindings also hold their controls or click their UI buttons
//     (engine::ClickButton);
//   - W A S D and the arrows push the on-screen stick;
//   - the mouse goes to the mouse device (so a left click is a tap the UI and the game see);
//     a drag with the left button that starts off the UI, or any move with the right button
//     held, drags the look pad;
//   - touches go to the touch screen as they are;
//   - typed text goes to the keyboard as text; the UI's selected field takes it, and the
//     editing keys, from the input system.
#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Math.h"
#include "engine/input/InputInjector.h"
#include "frontend/input/DesktopBindings.h"

namespace engine {
class World;
}

namespace frontend {

// Window points to engine screen pixels (origin bottom-left).
struct PointerMapping {
    engine::Vector2 windowSize{1, 1};       // points
    engine::Vector2 framebufferSize{1, 1};  // pixels
    engine::Vector2 FromWindow(float x, float y) const;
    // Touch positions come as 0..1 of the window.
    engine::Vector2 FromNormalized(float x, float y) const;
};

class DesktopInput {
public:
    explicit DesktopInput(DesktopBindings bindings = DesktopBindings::Defaults());

    void Attach(engine::World* world);
    const DesktopBindings& bindings() const { return bindings_; }
    void SetBindings(DesktopBindings bindings);

    // One window event. `mouseOverOverlay`: the front-end's own panels hold the mouse.
    void Handle(const SDL_Event& event, const PointerMapping& mapping, bool mouseOverOverlay);
    // After the frame's events: sends the stick when the movement keys changed it.
    void Flush();
    // The window lost focus: everything held is let go.
    void ReleaseAll();

    engine::Vector2 stick() const { return stick_; }
    bool looking() const { return leftLooking_ || rightHeld_; }

private:
    void Key(const SDL_KeyboardEvent& e, bool down);
    void MouseButton(const SDL_MouseButtonEvent& e, const PointerMapping& mapping,
                     bool overOverlay);
    void MouseMotion(const SDL_MouseMotionEvent& e, const PointerMapping& mapping);
    void Finger(const SDL_TouchFingerEvent& e, const PointerMapping& mapping);
    bool OverUi(engine::Vector2 screen) const;
    int TouchId(SDL_FingerID finger, bool create);

    DesktopBindings bindings_;
    engine::World* world_ = nullptr;
    std::optional<engine::InputInjector> injector_;
    std::set<engine::Key> heldKeys_;
    std::set<int> heldButtons_;
    std::map<SDL_FingerID, int> touches_;
    engine::Vector2 stick_{0, 0};
    engine::Vector2 sentStick_{0, 0};
    bool leftLooking_ = false;
    bool rightHeld_ = false;
};

}  // namespace frontend
