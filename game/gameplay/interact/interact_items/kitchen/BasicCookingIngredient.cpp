/*
 * Ties carrying an ingredient to its quest step: Pick marks the step done and Unpick resets it,
 * each after the base class has acted. Cooker::Interact also calls Unpick when it takes the
 * ingredient, so the step is reset then too.
 */
#include "game/gameplay/interact/interact_items/kitchen/BasicCookingIngredient.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void BasicCookingIngredient::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    // The step is optional; MarkDone and ResetStep ignore null.
    MarkDone(pickIngredientStepConfig.get());
}

void BasicCookingIngredient::Unpick() {
    BasePickableItem::Unpick();
    ResetStep(pickIngredientStepConfig.get());
}

void BasicCookingIngredient::PlayAddSound() {
    AudioAssistant::Shot(addSound);
}

void BasicCookingIngredient::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("CookingIngredient", _cookingIngredient)("AutoComeBackRoot", _autoComeBackRoot)(
        "addSound", addSound)("pickIngredientStepConfig", pickIngredientStepConfig);
}

LUMORA_REGISTER_COMPONENT(game::BasicCookingIngredient);

}  // namespace game
