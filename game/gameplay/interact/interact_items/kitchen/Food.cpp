/*
 * Ties a carried snack to two quest steps: picking it marks the first and unpicking resets it,
 * while eating marks the second.
 */
#include "game/gameplay/interact/interact_items/kitchen/Food.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

namespace game {

void Food::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    MarkDone(pickFoodConfig.get());
}

void Food::Unpick() {
    BasePickableItem::Unpick();
    ResetStep(pickFoodConfig.get());
}

// Eating takes no time: the callback, when there is one, runs before this returns.
void Food::Eat(InteractData*, Callback onComplete) {
    MarkDone(eatFoodConfig.get());
    if (onComplete) onComplete();
}

void Food::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickFoodConfig", pickFoodConfig)("eatFoodConfig", eatFoodConfig)("eatType", eatType);
}

LUMORA_REGISTER_COMPONENT(game::Food);

}  // namespace game
