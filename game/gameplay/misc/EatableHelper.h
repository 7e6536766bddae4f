// Tells its slots whether the eatable item in the player's hands can be eaten now: the first
// state it sees, then every change. Anything else in the hands changes nothing.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/misc/ActionControlHelper.h"

namespace game {

class EatableHelper : public ActionControlHelper {
public:
    engine::Slot<> onStartActive;
    engine::Slot<> onEndActive;

    void HandleActionControl() override;

    void Reflect(engine::Fields& f) override;

private:
    bool _lastActive = false;
    // No state reported yet.
    bool _firstCheck = true;
};

}  // namespace game
