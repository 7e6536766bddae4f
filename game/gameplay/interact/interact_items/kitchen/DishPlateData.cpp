/*
 * Lists the stored fields of a plate list and of the entry pairing it with a dish.
 */
#include "game/gameplay/interact/interact_items/kitchen/DishPlateData.h"

#include "engine/core/Fields.h"

namespace game {

void DishPlateData::Reflect(engine::Fields& f) {
    f("plates", plates);
}

void DishPlatesEntry::Reflect(engine::Fields& f) {
    f("dish", dish)("plateData", plateData);
}

}  // namespace game
