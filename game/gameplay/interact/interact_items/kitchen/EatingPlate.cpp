/*
 * Switches a plate's visuals so that the one for the given dish is active, comparing dishes by
 * asset identity.
 */
#include "game/gameplay/interact/interact_items/kitchen/EatingPlate.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void DishVisualEntry::Reflect(engine::Fields& f) {
    f("dish", dish)("visual", visual);
}

void EatingPlate::DisplayDish(const DishConfig* dish) {
    for (const DishVisualEntry& entry : dishVisuals) {
        // A null dish hides every visual, even one whose entry has no dish set and would otherwise
        // compare equal.
        if (engine::GameObject* visual = entry.visual.get())
            visual->SetActive(dish && entry.dish.get() == dish);
    }
}

void EatingPlate::Reflect(engine::Fields& f) {
    f("dishVisuals", dishVisuals);
}

LUMORA_REGISTER_COMPONENT(game::EatingPlate);

}  // namespace game
