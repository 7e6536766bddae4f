// A mouse or touch event as it is queued, for whoever also routes pointers to the UI.
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Mouse.h"

namespace engine {

struct PointerInput {
    enum class Action { Down, Up, Move, Scroll, Cancel };
    static constexpr int kMousePointerId = -1;

    Action action = Action::Move;
    int pointerId = kMousePointerId;  // a touch's id, or kMousePointerId
    MouseButton button = MouseButton::Left;
    Vector2 position{0, 0};  // screen pixels from the bottom-left corner
    Vector2 scroll{0, 0};
};

}  // namespace engine
