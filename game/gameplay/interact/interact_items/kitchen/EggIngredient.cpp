/*
 * Adds a second quest step and a burst on impact to the basic ingredient. Throw arms the egg,
 * OnCollisionEnter tries the burst, and a successful one disarms it until the next throw.
 */
#include "game/gameplay/interact/interact_items/kitchen/EggIngredient.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/gameplay/interact/interact_items/kitchen/IngredientBurst.h"

namespace game {

void EggIngredient::Pick(engine::Transform* parent) {
    BasicCookingIngredient::Pick(parent);
    MarkDone(secondPickStep.get());
}

void EggIngredient::Unpick() {
    BasicCookingIngredient::Unpick();
    ResetStep(secondPickStep.get());
}

void EggIngredient::Throw(engine::Transform* forwardTrans) {
    BasicCookingIngredient::Throw(forwardTrans);
    _canCrumble = true;
}

void EggIngredient::OnCollisionEnter(const engine::Collision& collision) {
    if (!_canCrumble) return;
    // The egg's own comeBackRoot wins; the inherited one is the fallback.
    game::AutoComeBackRoot* home = comeBackRoot ? comeBackRoot.get() : AutoComeBackRoot();
    // A refused burst leaves the egg armed, so one that first hits a table can still break on the
    // floor.
    if (TryBurstOnImpact(collision, eggStain.get(), home, breakSound.get())) _canCrumble = false;
}

void EggIngredient::Reflect(engine::Fields& f) {
    BasicCookingIngredient::Reflect(f);
    f("secondPickStep", secondPickStep)("eggStain", eggStain)("comeBackRoot", comeBackRoot)(
        "breakSound", breakSound);
}

LUMORA_REGISTER_COMPONENT(game::EggIngredient);

}  // namespace game
