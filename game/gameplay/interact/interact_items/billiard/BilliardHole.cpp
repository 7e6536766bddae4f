/*
 * Plays a pocket's feedback when a ball reports that it dropped in; effects, sound player and
 * clips left unassigned are skipped, and no tally is kept.
 */
#include "game/gameplay/interact/interact_items/billiard/BilliardHole.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/misc/Sfx3D.h"

namespace game {

void BilliardHole::Score() {
    if (scoreFx) scoreFx->Play();
    if (sfx && scoreSound) sfx->Play(scoreSound.get());
}

void BilliardHole::Fail() {
    if (sfx && failSound) sfx->Play(failSound.get());
}

void BilliardHole::Reflect(engine::Fields& f) {
    f("scoreFx", scoreFx)("sfx", sfx)("scoreSound", scoreSound)("failSound", failSound);
}

LUMORA_REGISTER_COMPONENT(BilliardHole);

}  // namespace game
