// What one control reads as of the last input update.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct ControlSample {
    // A button reads (1, 0) while held; a position, delta or stick its vector.
    Vector2 value{0, 0};
    bool isPressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // The device is there (a virtual control: it has been set at least once).
    bool available = false;
};

}  // namespace engine
