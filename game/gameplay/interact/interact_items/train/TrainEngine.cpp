/*
 * Runs a lap clock that other objects read as a share from 0 to 1. Awake sets the clock, Start
 * sets the train off through ToggleMoving, and Update advances time only while it moves. A stopped
 * train keeps its time and goes on from there.
 */
#include "game/gameplay/interact/interact_items/train/TrainEngine.h"

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void TrainEngine::Awake() {
    // A share of 0.75 on a 10 second lap starts the clock at 7.5 seconds.
    _currentTime = startRailValue * duration;
}

void TrainEngine::Start() {
    // The train stands at creation: the toggle sets it off.
    ToggleMoving();
}

void TrainEngine::ToggleMoving() {
    if (_isMoving) {
        _isMoving = false;
        onStopMove.Invoke();
        onStop.Invoke();
    } else {
        _isMoving = true;
        onStartMove.Invoke();
    }
}

float TrainEngine::GetRailValue() const {
    if (duration <= 0) return 0;
    return engine::Mathf::Clamp01(_currentTime / duration);
}

void TrainEngine::Update() {
    if (!_isMoving) return;
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= duration) {
        // Time past the lap's end is dropped, so each new lap starts at exactly 0.
        _currentTime = 0;
        ++_currentRound;
    }
}

void TrainEngine::Reflect(engine::Fields& f) {
    f("duration", duration)("startRailValue", startRailValue)(
        "roundCountBeforeStop", roundCountBeforeStop)("onStartMove", onStartMove)("onStopMove",
                                                                                  onStopMove);
}

LUMORA_REGISTER_COMPONENT(TrainEngine);
LUMORA_REGISTER_OPERATION(TrainEngine, ToggleMoving);

}  // namespace game
