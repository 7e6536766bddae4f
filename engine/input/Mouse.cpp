/*
 * Tracks three buttons, a position and the frame's sums of movement and scroll. Both kinds of move
 * change position and delta together; BeginFrame clears the sums but keeps the position.
 */
#include "engine/input/Mouse.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
int Index(MouseButton b) {
    const int i = static_cast<int>(b);
    return i >= 0 && i < 3 ? i : -1;
}
const ButtonControl kIdle{};
}  // namespace

Mouse* Mouse::current() {
    InputSystem* input = InputSystem::Find();
    return input ? input->mouse() : nullptr;
}

const ButtonControl& Mouse::button(MouseButton b) const {
    const int i = Index(b);
    return i < 0 ? kIdle : buttons_[i];
}

ButtonControl* Mouse::mutableButton(MouseButton b) {
    const int i = Index(b);
    return i < 0 ? nullptr : &buttons_[i];
}

void Mouse::MoveTo(Vector2 position) {
    // Must come before position_ is overwritten. Moves from x 10 to 15 to 12 leave a delta of 2.
    delta_ += position - position_;
    position_ = position;
}

void Mouse::MoveBy(Vector2 delta) {
    delta_ += delta;
    position_ += delta;
}

void Mouse::BeginFrame() {
    for (auto& b : buttons_)
        b.BeginFrame();
    delta_ = Vector2{0, 0};
    scroll_ = Vector2{0, 0};
}

}  // namespace engine
