// Keeps an object on a target's heading, upright (a shadow marker under a carried item).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class MatchRotationHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    // After the target moved in Update.
    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
