/*
 * Keeps the lid's state as a flag and turns the lid to the matching angle. The flag flips as soon
 * as a turn starts, so the bowl can be used while the lid is still rising and refuses while it is
 * still coming down.
 */
#include "game/gameplay/interact/interact_items/toilet/ToiletSeatLit.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ToiletSeatLit::Start() {
    // Until this runs the flag is false, so the lid counts as down.
    LiftUp(true);
}

void ToiletSeatLit::LiftUp(bool instant) {
    _isActive = true;
    // Ends a turn still running, which would otherwise keep pulling the lid away from the new
    // angle.
    _rotateTween.Kill();
    _rotateTween = {};
    if (instant) {
        transform()->SetLocalEulerAngles(openAngle);
        return;
    }
    TurnTo(openAngle);
}

void ToiletSeatLit::PlaceDown() {
    _isActive = false;
    _rotateTween.Kill();
    _rotateTween = {};
    TurnTo(closeAngle);
}

void ToiletSeatLit::TurnTo(const engine::Vector3& angle) {
    _rotateTween =
        engine::TransformTweens::LocalRotate(transform(), angle, kRotateTime).LinkTo(this);
}

void ToiletSeatLit::Toggle() {
    if (_isActive)
        PlaceDown();
    else
        LiftUp(false);
}

void ToiletSeatLit::Interact(InteractData*) {
    Toggle();
}

void ToiletSeatLit::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void ToiletSeatLit::Reflect(engine::Fields& f) {
    f("highlight", highlight)("openAngle", openAngle)("closeAngle", closeAngle);
}

LUMORA_REGISTER_COMPONENT(ToiletSeatLit);

}  // namespace game
