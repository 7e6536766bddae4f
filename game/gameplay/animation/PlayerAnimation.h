// The player's vocabulary of named actions, carry poses and hand IK.
// (Contract for the other player parts; the animation owner fills in fields and bodies.)
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class PlayerAnimation : public engine::Behaviour {
public:
    // Sets the pick index to the carry type and fires the matching pick trigger.
    void PickItem(game::CarryType carryType);
    void ReleaseItem();
    void TryEnableCarryIK(game::CarryType carryType);
    void DisableAllCarryIK();
    void Harvest(HarvestProductCarryType carryType);
    // Plays the hand wash; `onComplete` 1.5 s later, then the action ends.
    void WashHand(Callback onComplete);
    // Plays a punch: `onHit` at its hit moment, `onEnd` after it ended. When another action
    // starts first (or the component is disabled) the punch is cancelled: `onCancel` instead.
    void Punch(Callback onHit, Callback onEnd, Callback onCancel = {});
};

}  // namespace game
