// The pointer questions game code asks, the same with a mouse or a touch screen. It keeps no
// state: each call reads the current devices.
#pragma once

#include "engine/base/Math.h"

namespace game {

struct LMInput {
    // The mouse's left button, else the touch screen's primary touch, went down this frame.
    static bool IsMouseDown();
    // The same for a release this frame.
    static bool IsMouseUp();
    // The same for a button or touch that is down now.
    static bool IsMouseHeld();
    // The primary touch's position when there is a touch screen, else the mouse's, else (0, 0).
    static engine::Vector2 GetMousePosition();
};

}  // namespace game
