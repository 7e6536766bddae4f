// Quick questions to the current world's devices. Each answers as no input when the device is
// absent (or when there is no world).
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touch.h"

namespace engine {

struct Input {
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();
    static bool touchSupported();
    // Fingers on the screen or lifted this frame, oldest first; GetTouch of an index out of
    // range is a touch of phase None.
    static int touchCount();
    static Touch GetTouch(int index);
};

}  // namespace engine
