// Tells its slots about one on/off state of the item in the player's hands: the first state it
// sees, then every change. Subclasses say which state; anything else in the hands changes
// nothing.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/misc/ActionControlHelper.h"

namespace game {

class CarriedStateHelper : public ActionControlHelper {
public:
    engine::Slot<> onStartActive;
    engine::Slot<> onEndActive;

    void Reflect(engine::Fields& f) override;

protected:
    // Raises the slot of `active` when it is the first state seen or differs from the last.
    void Report(bool active);

private:
    bool _lastActive = false;
    // No state reported yet.
    bool _firstCheck = true;
};

}  // namespace game
