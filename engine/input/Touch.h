// One finger on the touch screen.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

// None: no touch (the primary touch between touches).
enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };
LUMORA_ENUM(TouchPhase, None, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // movement during this frame
    Vector2 startPosition{0, 0};
    double startTime = 0;  // unscaled time of the frame it began in
    // Quick taps in a row at one place, this touch included once it has ended as a tap.
    int tapCount = 0;

    // The finger is on the screen (began, moved or stationary).
    bool inProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved ||
               phase == TouchPhase::Stationary;
    }
};

}  // namespace engine
