// Sets the emission of a group of particle effects at once (the fire spot lowers its flames
// through it while it is put out).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/ParticleSystem.h"

namespace game {

class MultiParticleController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    // Each effect emits `value` particles a second and has `value` bursts (none below 1).
    void UpdateEmission(int value);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
