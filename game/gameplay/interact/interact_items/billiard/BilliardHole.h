// A pocket of the billiard table (its trigger is tagged "BilliardHole"): a coloured ball dropping
// in scores with a sound and effect, the cue ball fails with a sound of its own.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Sfx3D;

class BilliardHole : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> scoreFx;
    engine::Ref<Sfx3D> sfx;
    engine::AssetRef<engine::AudioClip> scoreSound;
    engine::AssetRef<engine::AudioClip> failSound;

    void Score();
    void Fail();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
