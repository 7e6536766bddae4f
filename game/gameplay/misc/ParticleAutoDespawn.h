// Returns its object to the pool when the particle system on it has stopped.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/rendering/ParticleSystemListener.h"

namespace game {

class ParticleAutoDespawn : public engine::Behaviour, public engine::ParticleSystemListener {
public:
    // Makes the particle system report its stop here (what the authored set-up does).
    void Awake() override;
    void OnParticleSystemStopped(engine::ParticleSystem& system) override;
};

}  // namespace game
