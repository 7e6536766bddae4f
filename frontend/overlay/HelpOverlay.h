// The F1 overlay: the desktop controls standing in for the phone's touch controls.
#pragma once

#include "frontend/input/DesktopBindings.h"

namespace frontend {

class HelpOverlay {
public:
    bool visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    void Toggle() { visible_ = !visible_; }
    // Inside a toolkit frame.
    void Draw(const DesktopBindings& bindings);

private:
    bool visible_ = false;
};

}  // namespace frontend
