/*
 * Turns repeated state reports into slot calls on changes only; the reports false, false, true
 * raise onEndActive, nothing, then onStartActive.
 */
#include "game/gameplay/misc/CarriedStateHelper.h"

#include "engine/core/Fields.h"

namespace game {

void CarriedStateHelper::Report(bool active) {
    if (!_firstCheck && active == _lastActive) return;
    // Stored before the slots run, so a listener reporting the same state again is stopped by the
    // check above.
    _lastActive = active;
    _firstCheck = false;
    if (active)
        onStartActive.Invoke();
    else
        onEndActive.Invoke();
}

void CarriedStateHelper::Reflect(engine::Fields& f) {
    f("onStartActive", onStartActive)("onEndActive", onEndActive);
}

}  // namespace game
