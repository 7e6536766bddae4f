/*
 * Switches the flame object on and off. TakeIngredient lights it with the first ingredient, Cooker
 * puts it out when cooking completes, and both are also registered as operations.
 */
#include "game/gameplay/interact/interact_items/kitchen/CookPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CookPoint::StartFire() {
    if (fireEffect) fireEffect->SetActive(true);
}

void CookPoint::EndFire() {
    if (fireEffect) fireEffect->SetActive(false);
}

void CookPoint::Reflect(engine::Fields& f) {
    f("fireEffect", fireEffect);
}

LUMORA_REGISTER_COMPONENT(game::CookPoint);
LUMORA_REGISTER_OPERATION(game::CookPoint, StartFire);
LUMORA_REGISTER_OPERATION(game::CookPoint, EndFire);

}  // namespace game
