/*
 * Answers anything that enters the trigger with a sound and a particle effect. The collider is not
 * examined, so objects other than the ball count too, and either reaction may be left unwired.
 */
#include "game/gameplay/interact/interact_items/garden/BasketballHitPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractSoundBase.h"

namespace game {

void BasketballHitPoint::OnTriggerEnter(engine::Collider&) {
    if (goalSound) goalSound->TryPlay();
    if (effect) effect->Play();
}

void BasketballHitPoint::Reflect(engine::Fields& f) {
    f("goalSound", goalSound)("effect", effect);
}

LUMORA_REGISTER_COMPONENT(BasketballHitPoint);

}  // namespace game
