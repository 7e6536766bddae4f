// On a trigger volume (one that moves with someone, or stands before a door): a door whose
// collider enters it opens away from the volume. It never closes a door; the player does.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class OpenDoorOnTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
