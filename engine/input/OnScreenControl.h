// Base of the on-screen controls: a UI element that sends values to an input control path, as
// if a device had the control. What it sends reaches the world's input at the next frame.
// A control that is disabled while it holds a value lets the control go back to rest.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

class OnScreenControl : public Behaviour {
public:
    const std::string& controlPath() const { return controlPath_; }
    // A control that holds a value lets the old path rest first.
    void SetControlPath(std::string path);

    // False (with a warning) when the path is empty or names no control.
    bool SendValueToControl(Vector2 value);
    bool SendValueToControl(float value) { return SendValueToControl(Vector2{value, 0}); }
    void SentDefaultValueToControl();
    // A value other than rest was sent and not yet taken back.
    bool holdingValue() const { return holding_; }

    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    std::string controlPath_;
    bool holding_ = false;
};

}  // namespace engine
