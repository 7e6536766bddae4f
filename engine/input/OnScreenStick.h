// An on-screen joystick. A pointer that goes down on it becomes its finger; dragging that
// finger pushes the knob from where it went down, at most movementRange away, and the stick
// sends the push over movementRange (length 0 to 1) to its control path. A push shorter than
// deadZone (a share of the range) sends zero. Letting go, or disabling the stick, sends zero.
//
// Positions are in the units of movementRange: the UI passes canvas units.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/OnScreenControl.h"

namespace engine {

class OnScreenStick : public OnScreenControl {
public:
    float movementRange = 50;
    float deadZone = 0;
    // Moved with the knob when set (its local position is the knob's offset).
    Ref<Transform> handle;

    // From the UI's pointer down, drag and up. Other pointers than the stick's finger are
    // ignored; so is everything while the stick is not active and enabled.
    void PointerDown(Vector2 position, int pointerId = -1);
    void PointerDrag(Vector2 position, int pointerId = -1);
    void PointerUp(int pointerId = -1);

    bool dragging() const { return dragging_; }
    // What the stick sends now, and where its knob is from rest.
    Vector2 value() const { return value_; }
    Vector2 knobOffset() const { return knob_; }
    // The value for a knob offset: cut to the range, zero inside the dead zone.
    Vector2 ValueFor(Vector2 offset) const;

    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    void Rest();
    void Show();

    bool dragging_ = false;
    int pointerId_ = -1;
    Vector2 origin_{0, 0};
    Vector2 knob_{0, 0};
    Vector2 value_{0, 0};
};

}  // namespace engine
