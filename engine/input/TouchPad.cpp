/*
 * Turns the drag of one captured finger into movement on a virtual look axis. PointerDown stores
 * the finger's id and position, PointerDrag sends the scaled step since the last position through
 * InputInjector, and PointerUp or OnDisable lets the finger go. GetAxis asks no pad: it samples
 * the axis from the input system by its path.
 */
#include "engine/input/TouchPad.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"

namespace engine {

LUMORA_REGISTER_COMPONENT(engine::TouchPad);

namespace {
bool Finite(Vector2 v) {
    // One NaN or infinite position kept in last_ would spoil the next step as well.
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

std::string TouchPad::AxisPath(std::string_view axisName) {
    return "<TouchPad>/" + std::string(axisName);
}

Vector2 TouchPad::GetAxis(std::string_view axisName) {
    InputSystem* input = InputSystem::Find();
    if (!input) return Vector2{0, 0};
    auto control = ParseControlPath(AxisPath(axisName));
    return control ? input->Sample(*control).value : Vector2{0, 0};
}

void TouchPad::PointerDown(Vector2 position, int pointerId) {
    if (!isActiveAndEnabled() || dragging_ || !Finite(position)) return;
    dragging_ = true;
    pointerId_ = pointerId;
    last_ = position;
}

void TouchPad::PointerDrag(Vector2 position, int pointerId) {
    if (!isActiveAndEnabled() || !dragging_ || pointerId != pointerId_ || !Finite(position)) {
        return;
    }
    // With sensitivity 0.5, a drag from (100, 50) to (110, 45) sends (5, -2.5).
    const Vector2 moved = (position - last_) * sensitivity;
    last_ = position;
    if (moved == Vector2{0, 0}) return;
    World* world = gameObject()->world();
    if (!world) return;
    InputInjector(*world).Look(moved, axisName);
}

void TouchPad::PointerUp(int pointerId) {
    if (pointerId != pointerId_) return;
    dragging_ = false;
    pointerId_ = -1;
}

void TouchPad::OnDisable() {
    dragging_ = false;
    pointerId_ = -1;
}

void TouchPad::Reflect(Fields& f) {
    f("axisName", axisName)("sensitivity", sensitivity);
}

}  // namespace engine
