/*
 * Answers the bark event of a clip by playing a randomly picked sound through the assigned Sfx3D.
 */
#include "game/gameplay/animation/PetAnimationEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/misc/Sfx3D.h"

namespace game {

void PetAnimationEventListener::Bark() {
    // A pet without a player or sounds stays silent; the check also keeps the index below from
    // being drawn from an empty list.
    if (!barkSfx || barkSounds.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(barkSounds.size()));
    barkSfx->Play(barkSounds[static_cast<std::size_t>(index)].get());
}

void PetAnimationEventListener::Reflect(engine::Fields& f) {
    f("barkSfx", barkSfx)("barkSounds", barkSounds);
}

LUMORA_REGISTER_COMPONENT(PetAnimationEventListener);
LUMORA_REGISTER_OPERATION(PetAnimationEventListener, Bark);

}  // namespace game
