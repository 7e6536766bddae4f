// An on-screen input button a UI button drives: each use is one press and release of its control.
#pragma once

#include "engine/input/OnScreenControl.h"

namespace game {

class LMOnScreenButton : public engine::OnScreenControl {
public:
    const std::string& controlPathInternal() const { return controlPath(); }
    // Sends a press and a release of the control at once.
    void SendValueToControl();
};

}  // namespace game
