/*
 * Exposes an ingredient asset's cooker type and dish under their field names and registers the
 * asset type.
 */
#include "game/gameplay/interact/interact_items/kitchen/CookingIngredient.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CookingIngredient::Reflect(engine::Fields& f) {
    f("cookerType", cookerType)("dish", dish);
}

LUMORA_REGISTER_ASSET(CookingIngredient);

}  // namespace game
