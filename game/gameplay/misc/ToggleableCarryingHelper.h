// Tells its slots whether the switchable item in the player's hands is on: the first state it sees,
// then every change.
#pragma once

#include "game/gameplay/misc/CarriedStateHelper.h"

namespace game {

class ToggleableCarryingHelper : public CarriedStateHelper {
public:
    void HandleActionControl() override;
};

}  // namespace game
