// A look pad: a screen area that turns a finger's drag into a named 2D axis ("Rotate"). Each
// frame the axis reads what the finger moved since the last frame, times sensitivity (x right,
// y up), and zero in a frame without a drag. The axis is the virtual control
// "<TouchPad>/<axisName>", so actions can bind it and scripts can drive it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TouchPad : public Behaviour {
public:
    std::string axisName = "Rotate";
    float sensitivity = 1;

    // The current world's value of a pad's axis this frame; zero when nothing drags it.
    static Vector2 GetAxis(std::string_view axisName);
    static std::string AxisPath(std::string_view axisName);

    // From the UI's pointer down, drag and up; only the finger that went down first drags.
    void PointerDown(Vector2 position, int pointerId = -1);
    void PointerDrag(Vector2 position, int pointerId = -1);
    void PointerUp(int pointerId = -1);
    bool dragging() const { return dragging_; }

    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    bool dragging_ = false;
    int pointerId_ = -1;
    Vector2 last_{0, 0};
};

}  // namespace engine
