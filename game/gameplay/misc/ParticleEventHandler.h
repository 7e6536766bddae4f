// Hands its particle system's stop and each particle collision to authored slots.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"
#include "engine/rendering/ParticleSystemListener.h"

namespace game {

class ParticleEventHandler : public engine::Behaviour, public engine::ParticleSystemListener {
public:
    engine::Slot<> onStop;
    engine::Slot<engine::GameObject*> onCollide;

    void OnParticleSystemStopped(engine::ParticleSystem& system) override;
    void OnParticleCollision(engine::GameObject& other) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
