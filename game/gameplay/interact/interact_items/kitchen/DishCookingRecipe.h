// The ordered ingredients of one dish in a pot or pan.
#pragma once

#include <vector>

#include "game/gameplay/interact/interact_items/kitchen/CookingStep.h"

namespace game {

struct DishCookingRecipe {
    std::vector<CookingStep> cookingSteps;
    engine::AssetRef<QuestStepConfig> doneCookingStep;

    void Reflect(engine::Fields& f);
};

// One entry of a pot's recipes: maps keyed by an asset are stored as a list.
struct DishRecipeEntry {
    engine::AssetRef<DishConfig> dish;
    DishCookingRecipe recipe;

    void Reflect(engine::Fields& f);
};

}  // namespace game
