/*
 * Forwards each listener call straight to a slot: the stop carries no argument, while a collision
 * passes on a pointer to the object that was hit.
 */
#include "game/gameplay/misc/ParticleEventHandler.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ParticleEventHandler::OnParticleSystemStopped(engine::ParticleSystem&) {
    onStop.Invoke();
}

void ParticleEventHandler::OnParticleCollision(engine::GameObject& other) {
    onCollide.Invoke(&other);
}

void ParticleEventHandler::Reflect(engine::Fields& f) {
    f("onStop", onStop)("onCollide", onCollide);
}

LUMORA_REGISTER_COMPONENT(game::ParticleEventHandler);

}  // namespace game
