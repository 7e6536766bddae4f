// The toy train's engine: a clock that runs round the track while the train moves. The engine's
// own model and its carriages read where on the track it is (TrainCarriage).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Slot.h"

namespace game {

class TrainEngine : public engine::Behaviour {
public:
    // Seconds a lap.
    float duration = 10;
    // Where on the track it starts, as a share of a lap.
    float startRailValue = 0.75f;
    // Carried for content; the train does not stop on its own.
    int roundCountBeforeStop = 2;
    engine::Slot<> onStartMove;
    engine::Slot<> onStopMove;
    // Raised after onStopMove.
    engine::Event<> onStop;

    bool IsMoving() const { return _isMoving; }
    // Seconds into the current lap.
    float CurrentTime() const { return _currentTime; }
    int CurrentRound() const { return _currentRound; }

    // Moving: it stops (onStopMove, then onStop). Standing: it sets off (onStartMove).
    void ToggleMoving();
    // The share of the lap run, 0..1 (0 for a lap of no length).
    float GetRailValue() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _isMoving = false;
    float _currentTime = 0;
    int _currentRound = 0;
};

}  // namespace game
