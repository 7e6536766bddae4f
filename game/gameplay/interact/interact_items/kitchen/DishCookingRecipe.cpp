/*
 * Lists the stored fields of a recipe and of its dish-keyed entry; the quoted keys have to match
 * the content.
 */
#include "game/gameplay/interact/interact_items/kitchen/DishCookingRecipe.h"

#include "engine/core/Fields.h"

namespace game {

void DishCookingRecipe::Reflect(engine::Fields& f) {
    f("cookingSteps", cookingSteps)("doneCookingStep", doneCookingStep);
}

void DishRecipeEntry::Reflect(engine::Fields& f) {
    f("dish", dish)("recipe", recipe);
}

}  // namespace game
