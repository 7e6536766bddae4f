// Plays a pooled copy of a particle effect at a point; the copy returns to the pool when it
// goes out.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/misc/BasicParticle.h"

namespace game {

class PlayBasicParticleHelper : public engine::Behaviour {
public:
    engine::Ref<BasicParticle> particlePrefab;

    // The copy played, or null without a template.
    BasicParticle* Play(const engine::Vector3& position);
    BasicParticle* Play(const std::function<engine::Vector3()>& getPosition);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
