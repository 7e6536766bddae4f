/*
 * Passes enabling and routine calls on to the lifecycle and routine scheduler of the world that
 * holds the behaviour's object; without an object they reach neither.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a behaviour without an object keeps the setting although the
    // lifecycle is not told.
    if (!gameObject() || !alive()) return;
    Lifecycle& lifecycle = gameObject()->world()->lifecycle();
    if (enabled) {
        lifecycle.Activate({this});
    } else {
        lifecycle.DisableBehaviour(this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject()) return {};
    return gameObject()->world()->routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (gameObject()) gameObject()->world()->routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (gameObject()) gameObject()->world()->routines().StopAll(this);
}

}  // namespace engine
