// Controls no physical device has: on-screen sticks and buttons, the look pad, and whatever a
// bot or a script sets by path. A control either holds the value last set ("<Gamepad>/leftStick")
// or adds up what was added since the last frame and starts each frame at zero (a pad's drag).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/input/ButtonControl.h"

namespace engine {

struct VirtualControl {
    std::string path;  // as first written
    Vector2 value{0, 0};
    bool accumulates = false;
    ButtonControl button;  // pressed while the value's length reaches the press point
};

class VirtualControls {
public:
    const VirtualControl* Find(const std::string& id) const;
    void Set(const std::string& id, const std::string& path, Vector2 value, float pressPoint);
    void Add(const std::string& id, const std::string& path, Vector2 delta, float pressPoint);
    void BeginFrame();
    void ForEach(const std::function<void(const VirtualControl&)>& fn) const;

private:
    VirtualControl& Get(const std::string& id, const std::string& path);
    static void UpdateButton(VirtualControl& c, float pressPoint);

    std::map<std::string, VirtualControl, std::less<>> controls_;
};

}  // namespace engine
