/*
 * Arms an ingredient when it is thrown and lets it burst on a later impact. Throw sets
 * _canCrumble, OnCollisionEnter ignores contacts until then, and a successful burst clears the
 * flag again.
 */
#include "game/gameplay/interact/interact_items/kitchen/StainableIngredient.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/kitchen/IngredientBurst.h"

namespace game {

void StainableIngredient::Throw(engine::Transform* forwardTrans) {
    BasicCookingIngredient::Throw(forwardTrans);
    _canCrumble = true;
}

void StainableIngredient::OnCollisionEnter(const engine::Collision& collision) {
    if (!_canCrumble) return;
    game::AutoComeBackRoot* home = comeBackRoot ? comeBackRoot.get() : AutoComeBackRoot();
    // Only a successful burst disarms it, so a contact that yields false leaves the next one free
    // to try.
    if (TryBurstOnImpact(collision, tomatoStain.get(), home, breakSound.get())) _canCrumble = false;
}

void StainableIngredient::Reflect(engine::Fields& f) {
    BasicCookingIngredient::Reflect(f);
    f("comeBackRoot", comeBackRoot)("tomatoStain", tomatoStain)("breakSound", breakSound);
}

LUMORA_REGISTER_COMPONENT(game::StainableIngredient);

}  // namespace game
