/*
 * Holds a randomly picked clip on the action layer until EndAction or the next action.
 */
#include "game/gameplay/animation/PetAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PetAnimation::PlayRandomAction() {
    // An empty list leaves a running action untouched and logs nothing.
    if (actionsAnims.empty()) return;
    // Relies on Range leaving out its upper bound, since the size itself is no valid index.
    const int index = engine::Random::Range(0, static_cast<int>(actionsAnims.size()));
    Action(actionsAnims[static_cast<std::size_t>(index)], false);
}

void PetAnimation::Reflect(engine::Fields& f) {
    CharacterAnimationBase::Reflect(f);
    f("actionsAnims", actionsAnims);
}

LUMORA_REGISTER_COMPONENT(PetAnimation);
LUMORA_REGISTER_OPERATION(PetAnimation, PlayRandomAction);

}  // namespace game
