/*
 * Passes the authored sound id to AudioAssistant::Shot on each Play; the id is None until one is
 * set.
 */
#include "game/gameplay/misc/PlaySoundHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void PlaySoundHelper::Play() {
    AudioAssistant::Shot(sound);
}

void PlaySoundHelper::Reflect(engine::Fields& f) {
    f("sound", sound);
}

LUMORA_REGISTER_COMPONENT(game::PlaySoundHelper);
LUMORA_REGISTER_OPERATION(game::PlaySoundHelper, Play);

}  // namespace game
