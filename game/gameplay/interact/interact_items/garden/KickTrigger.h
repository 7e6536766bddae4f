// The player's foot: walking into a kickable at or above the threshold speed kicks it away from
// the foot. The player's movement hands it her velocity when it is enabled.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace game {

class KickTrigger : public engine::Behaviour {
public:
    float strength = 1;
    float triggerSpeedThreshold = 1;
    // The kicker's velocity; without it the kicker counts as standing still.
    std::function<engine::Vector3()> getTriggerVelocityDelegate;

    // Whether the kicker's level speed reaches the threshold.
    bool IsFastEnough() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
