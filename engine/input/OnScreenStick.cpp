/*
 * Turns one pointer's drag into a stick value. PointerDown claims the pointer and its origin,
 * PointerDrag limits the offset and sends the value when it changes, and Rest, shared by release
 * and disable, recentres the knob and returns the control to zero.
 */
#include "engine/input/OnScreenStick.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

LUMORA_REGISTER_COMPONENT(engine::OnScreenStick);

namespace {
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

Vector2 OnScreenStick::ValueFor(Vector2 offset) const {
    // Written as a negated comparison so that a NaN range also gives zero.
    if (!(movementRange > 0) || !Finite(offset)) return Vector2{0, 0};
    // With a range of 50, (30, 40) gives (0.6, 0.8); (60, 80) has length 2 after the division and
    // is cut to the same value.
    Vector2 v = offset / movementRange;
    const float length = glm::length(v);
    if (length > 1) v /= length;
    if (glm::length(v) < deadZone) return Vector2{0, 0};
    return v;
}

void OnScreenStick::PointerDown(Vector2 position, int pointerId) {
    // While one pointer drags, a second one can't take over the stick or move its origin.
    if (!isActiveAndEnabled() || dragging_ || !Finite(position)) return;
    dragging_ = true;
    pointerId_ = pointerId;
    origin_ = position;
    knob_ = Vector2{0, 0};
}

void OnScreenStick::PointerDrag(Vector2 position, int pointerId) {
    if (!isActiveAndEnabled() || !dragging_ || pointerId != pointerId_ || !Finite(position)) {
        return;
    }
    Vector2 offset = position - origin_;
    const float range = movementRange > 0 ? movementRange : 0;
    // An offset longer than a range of zero or more isn't zero itself, so normalize has a
    // direction to work with.
    if (glm::length(offset) > range)
        offset = range > 0 ? glm::normalize(offset) * range : Vector2{0, 0};
    knob_ = offset;
    const Vector2 v = ValueFor(offset);
    // A drag that leaves the value unchanged, such as one inside the dead zone, moves the knob but
    // sends nothing.
    if (v != value_) {
        value_ = v;
        SendValueToControl(value_);
    }
    Show();
}

void OnScreenStick::PointerUp(int pointerId) {
    if (!dragging_ || pointerId != pointerId_) return;
    Rest();
}

void OnScreenStick::Rest() {
    dragging_ = false;
    pointerId_ = -1;
    knob_ = Vector2{0, 0};
    // The two can differ: a refused send leaves value_ set with nothing held.
    if (value_ != Vector2{0, 0} || holdingValue()) {
        value_ = Vector2{0, 0};
        SentDefaultValueToControl();
    }
    Show();
}

void OnScreenStick::Show() {
    if (Transform* t = handle.get()) t->SetLocalPosition(Vector3{knob_.x, knob_.y, 0});
}

void OnScreenStick::OnDisable() {
    if (dragging_ || holdingValue()) Rest();
    // Rest has already cleared the held flag, so the base class doesn't send zero again.
    OnScreenControl::OnDisable();
}

void OnScreenStick::Reflect(Fields& f) {
    OnScreenControl::Reflect(f);
    f("movementRange", movementRange)("deadZone", deadZone)("handle", handle);
}

}  // namespace engine
