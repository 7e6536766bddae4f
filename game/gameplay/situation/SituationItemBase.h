// A small random household event behind a trigger zone: the player walking in may start it, by
// chance and while the scene's cap allows; it then runs until it is completed or times out.
// One that runs is not started again by walking in once more.
#pragma once

#include "engine/core/Routine.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Collider;
}

namespace game {

class SituationItemBase : public LMBehaviour {
public:
    // Percent chance that a visit starts it.
    float triggerRate = 30;
    // Seconds of game time before it times out.
    float existTime = 30;
    int triggeredCount = 0;

    // False at the cap; otherwise a roll of 0 to 99 below the rate.
    virtual bool CanTrigger();
    // Counted, registered with the manager, timed out after existTime.
    virtual void OnStart();
    virtual void OnComplete();
    virtual void OnTimeOut();

    bool IsRunning() const { return _running; }

    // The player walking in: a situation that runs is left alone.
    void OnTriggerEnter(engine::Collider& other) override;
    // A situation whose object goes away ends as if it timed out: it never holds a place.
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine TimeOut();
    void StopTimeOut();

    engine::RoutineHandle _timeOut;
    bool _running = false;
};

}  // namespace game
