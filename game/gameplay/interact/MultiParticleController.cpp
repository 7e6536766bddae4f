/*
 * Applies one emission value to a list of particle effects, skipping empty references.
 */
#include "game/gameplay/interact/MultiParticleController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void MultiParticleController::UpdateEmission(int value) {
    // Clamped before the cast: -3 becomes 0, whereas cast directly it would turn into an enormous
    // unsigned size.
    const auto bursts = static_cast<std::size_t>(std::max(value, 0));
    for (const auto& particle : particles) {
        if (!particle) continue;
        particle->rateOverTime = static_cast<float>(std::max(value, 0));
        // Lowering the value drops bursts from the end; raising it again adds new entries.
        particle->bursts.resize(bursts);
    }
}

void MultiParticleController::Reflect(engine::Fields& f) {
    f("particles", particles);
}

LUMORA_REGISTER_COMPONENT(MultiParticleController);
LUMORA_REGISTER_OPERATION(MultiParticleController, UpdateEmission);

}  // namespace game
