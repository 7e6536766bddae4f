// An on-screen button: pressed while the UI holds a pointer down on it. The UI calls Press on
// pointer down and Release on pointer up; authored slots may call them too.
#pragma once

#include "engine/input/OnScreenControl.h"

namespace engine {

class OnScreenButton : public OnScreenControl {
public:
    void Press();
    void Release();
    bool pressed() const { return holdingValue(); }
};

}  // namespace engine
