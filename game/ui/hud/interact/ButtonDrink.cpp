/*
 * Forwards two operations without arguments to the scale-loop animation, which authored events can
 * call by name; with no scaleLoop set, both do nothing.
 */
#include "game/ui/hud/interact/ButtonDrink.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/anim/UIAnimationScaleLoop.h"

namespace game {

void ButtonDrink::StartAnim() {
    if (scaleLoop) scaleLoop->PlayAnim();
}

void ButtonDrink::StopAnim() {
    if (scaleLoop) scaleLoop->Kill();
}

void ButtonDrink::Reflect(engine::Fields& f) {
    f("scaleLoop", scaleLoop);
}

LUMORA_REGISTER_COMPONENT(ButtonDrink);
LUMORA_REGISTER_OPERATION(ButtonDrink, StartAnim);
LUMORA_REGISTER_OPERATION(ButtonDrink, StopAnim);

}  // namespace game
