// The baby's sleep: a quest makes it sleepy, the cradle puts a sleepy baby to sleep for 10 s,
// and while it sleeps it cannot be touched. Waking early (taken out of the cradle) ends the
// sleep as fully as waking on time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class Baby;

class BabySleepController : public engine::Behaviour {
public:
    static constexpr float kSleepTime = 10;

    engine::Ref<game::Baby> baby;
    engine::Ref<engine::GameObject> sleepEffect;

    bool IsSleepy() const { return _isSleepy; }
    bool IsSleeping() const { return _isSleeping; }

    void SetSleepy() { _isSleepy = true; }
    void StartSleep();
    // Wakes the baby now when it sleeps (flag, clip and effect).
    void TryEndSleep();

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine WakeUpLater();
    void WakeUp();

    engine::RoutineHandle _sleepCrt;
    bool _isSleepy = false;
    bool _isSleeping = false;
};

}  // namespace game
