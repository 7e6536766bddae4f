// One queued change of a device or a virtual control. Events queued between two frames (or
// during one) are applied in order at the next input update.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        KeyRepeat,  // a held key repeating: its state stays, text editing hears it again
        Text,       // `text` typed (UTF-8)
        MouseButtonDown,
        MouseButtonUp,
        MouseMove,    // to `value`
        MouseMoveBy,  // by `value` (a captured cursor reports movement only)
        MouseScroll,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        ControlValue,  // a virtual control now holds `value`
        ControlDelta,  // `value` adds to a virtual control for this frame
    };

    Kind kind = Kind::KeyDown;
    Key key = Key::None;
    MouseButton button = MouseButton::Left;
    int touchId = 0;
    Vector2 value{0, 0};
    std::string path;  // virtual controls: as written, and its lower-case id
    std::string id;
    std::string text;
};

}  // namespace engine
