// The trigger inside the hoop: whatever drops through it plays the goal sound and effect.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class InteractSoundBase;

class BasketballHitPoint : public engine::Behaviour {
public:
    engine::Ref<InteractSoundBase> goalSound;
    engine::Ref<engine::ParticleSystem> effect;

    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
