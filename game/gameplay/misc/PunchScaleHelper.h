// A quick squash-and-stretch of a transform's scale (the shop cart icon's shake).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace game {

class PunchScaleHelper : public engine::Behaviour {
public:
    engine::Vector3 punch{0.2f, 0.2f, 0.2f};
    float duration = 0.3f;
    int vibrato = 10;
    float elasticity = 0.5f;

    void Punch();
    // Kills the target's tweens and starts from unit scale; rewound and killed when this
    // object is disabled.
    void Punch(engine::Transform* target);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
