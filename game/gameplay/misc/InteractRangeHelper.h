// Widens or restores the player's reach through the event hub (a long tool in hand reaches
// further).
#pragma once

#include "game/utilities/LMBehaviour.h"

namespace game {

class InteractRangeHelper : public LMBehaviour {
public:
    void IncreaseInteractRange(float multiplier);
    void ResetInteractRange();
};

}  // namespace game
