// Typed text or a key going down (or repeating while held) as it is queued, for whoever edits
// text: the UI's selected input field hears these through the input system.
#pragma once

#include <string>

#include "engine/input/Key.h"

namespace engine {

struct TypedInput {
    std::string text;     // UTF-8 as typed; empty for a key
    Key key = Key::None;  // None for text
    bool repeat = false;  // a held key repeating
};

}  // namespace engine
