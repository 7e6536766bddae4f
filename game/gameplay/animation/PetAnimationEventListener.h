// Hears a pet's clips: the bark clip calls Bark, which plays one of the bark sounds in place.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Sfx3D;

class PetAnimationEventListener : public engine::Behaviour {
public:
    engine::Ref<Sfx3D> barkSfx;
    std::vector<engine::AssetRef<engine::AudioClip>> barkSounds;

    void Bark();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
