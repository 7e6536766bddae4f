/*
 * Answers each question by fetching the current device and reading its state, so nothing is kept
 * between calls and the answer follows whichever device is current at that moment. The Down and Up
 * forms tell of a change during this frame, the plain forms of what is held now. Without a device
 * the result is false, zero or a default Touch, so callers need no check of their own.
 */
#include "engine/input/Input.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace engine {

bool Input::GetKey(Key key) {
    const Keyboard* k = Keyboard::current();
    return k && k->IsPressed(key);
}

bool Input::GetKeyDown(Key key) {
    const Keyboard* k = Keyboard::current();
    return k && k->WasPressedThisFrame(key);
}

bool Input::GetKeyUp(Key key) {
    const Keyboard* k = Keyboard::current();
    return k && k->WasReleasedThisFrame(key);
}

bool Input::GetMouseButton(MouseButton button) {
    const Mouse* m = Mouse::current();
    return m && m->button(button).isPressed();
}

bool Input::GetMouseButtonDown(MouseButton button) {
    const Mouse* m = Mouse::current();
    return m && m->button(button).wasPressedThisFrame();
}

bool Input::GetMouseButtonUp(MouseButton button) {
    const Mouse* m = Mouse::current();
    return m && m->button(button).wasReleasedThisFrame();
}

Vector2 Input::mousePosition() {
    const Mouse* m = Mouse::current();
    return m ? m->position() : Vector2{0, 0};
}

Vector2 Input::mouseScrollDelta() {
    const Mouse* m = Mouse::current();
    return m ? m->scroll() : Vector2{0, 0};
}

bool Input::mousePresent() {
    return Mouse::current() != nullptr;
}

bool Input::touchSupported() {
    return Touchscreen::current() != nullptr;
}

int Input::touchCount() {
    const Touchscreen* t = Touchscreen::current();
    return t ? t->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const Touchscreen* t = Touchscreen::current();
    // The index is tested while still signed: cast first, -1 would become a huge std::size_t.
    if (!t || index < 0 || index >= t->touchCount()) return Touch{};
    return t->touches()[static_cast<std::size_t>(index)];
}

}  // namespace engine
