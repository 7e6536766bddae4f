/*
 * Turns a one-based clip number into an event carrying that clip.
 */
#include "game/utils/AudioListHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AudioListHelper::Play(int number) {
    // With three clips, 3 selects index 2 and 4 is ignored; an empty list rejects every number.
    if (number < 1 || number > int(clips.size())) return;
    onPlay.Invoke(clips[std::size_t(number - 1)].get());
}

void AudioListHelper::Reflect(engine::Fields& f) {
    f("clips", clips)("onPlay", onPlay);
}

LUMORA_REGISTER_COMPONENT(AudioListHelper);
LUMORA_REGISTER_OPERATION(AudioListHelper, Play);

}  // namespace game
