// Hands out one clip of an authored list by number (animation events call it with 1, 2...).
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class AudioListHelper : public engine::Behaviour {
public:
    std::vector<engine::AssetRef<engine::AudioClip>> clips;
    engine::Slot<engine::AudioClip*> onPlay;

    // Raises onPlay with the clip at `number` - 1; numbers outside 1..count do nothing.
    void Play(int number);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
