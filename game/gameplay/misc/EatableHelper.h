// Tells its slots whether the eatable item in the player's hands can be eaten now: the first state
// it sees, then every change.
#pragma once

#include "game/gameplay/misc/CarriedStateHelper.h"

namespace game {

class EatableHelper : public CarriedStateHelper {
public:
    void HandleActionControl() override;
};

}  // namespace game
