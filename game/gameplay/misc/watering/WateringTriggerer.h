// A water source: each object its water reaches gets one hit worth `waterPoint`, delivered to
// the nearest receiver on the object or above it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class WateringTriggerer : public engine::Behaviour {
public:
    float waterPoint = 1;

    void HandleWater(engine::GameObject* target);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
