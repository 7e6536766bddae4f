/*
 * Exposes the fields of one cooking step; Cooker reflects a list of these as its cookingSteps.
 */
#include "game/gameplay/interact/interact_items/kitchen/CookingStep.h"

#include "engine/core/Fields.h"

namespace game {

void CookingStep::Reflect(engine::Fields& f) {
    f("ingredient", ingredient)("resultVisual", resultVisual)("stepConfig", stepConfig)(
        "needSubStep", needSubStep)("subStepConfig", subStepConfig);
}

}  // namespace game
