// Bursts a pooled breaking effect where a collision touched, facing away along the contact's
// normal.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/ParticleSystem.h"

namespace engine {
class Collision;
}

namespace game {

class BreakPiecesHelper : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> breakFxPrefab;

    // The effect played, or null without a template or a contact point.
    engine::ParticleSystem* Break(const engine::Collision& collision);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
