// Watches for a player who leaves the game alone: after `maxIdleTime` seconds without a touch it
// asks for the countdown to the "Idle" interstitial. A finger resting on the screen is play
// (looking around, walking), not idleness; so is walking or looking with the keys and the mouse,
// which drive the joystick and the look pad on a desktop.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PlayerMovementBase;

class IdleAdsController : public LMBehaviour {
public:
    // Seconds without a touch before the idle countdown.
    float maxIdleTime = 30;
    // Seconds until the check repeats when no idle ad could start.
    static constexpr float kRetryDelay = 5;

    // Seconds counted toward maxIdleTime.
    float IdleTime() const { return _idleTime; }

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    bool PlayerActs();

    float _idleTime = 0;
    engine::Ref<PlayerMovementBase> _movement;
};

}  // namespace game
