// A set of places a character walks between while it has nothing to do.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class WanderingPoints : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> points;

    // A uniformly random point of the set; null when the set has none (or only gone ones).
    engine::Transform* GetRandomPoint();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
