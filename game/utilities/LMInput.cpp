/*
 * Answers pointer questions by polling the current mouse and touch screen on each call. The three
 * button questions ask the mouse first and move on to the touch screen, while the position asks
 * the touch screen first.
 */
#include "game/utilities/LMInput.h"

#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace game {

bool LMInput::IsMouseDown() {
    if (const auto* mouse = engine::Mouse::current();
        mouse && mouse->leftButton().wasPressedThisFrame()) {
        return true;
    }
    // Reached when there is no mouse or its button did not go down this frame.
    const auto* touch = engine::Touchscreen::current();
    return touch && touch->press().wasPressedThisFrame();
}

bool LMInput::IsMouseUp() {
    if (const auto* mouse = engine::Mouse::current();
        mouse && mouse->leftButton().wasReleasedThisFrame()) {
        return true;
    }
    const auto* touch = engine::Touchscreen::current();
    return touch && touch->press().wasReleasedThisFrame();
}

bool LMInput::IsMouseHeld() {
    if (const auto* mouse = engine::Mouse::current(); mouse && mouse->leftButton().isPressed()) {
        return true;
    }
    const auto* touch = engine::Touchscreen::current();
    return touch && touch->press().isPressed();
}

engine::Vector2 LMInput::GetMousePosition() {
    // The device's presence alone decides here, not whether a finger is down.
    if (const auto* touch = engine::Touchscreen::current()) return touch->position();
    if (const auto* mouse = engine::Mouse::current()) return mouse->position();
    return engine::Vector2{0, 0};
}

}  // namespace game
