/*
 * Runs the baby's sleep as one timed routine and two flags. The timer running out and an early
 * TryEndSleep both finish in WakeUp, so the flag, the clip and the effect are reset in one place.
 */
#include "game/gameplay/interact/human/baby/BabySleepController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyAnimation.h"
#include "game/utilities/Yielders.h"

namespace game {

void BabySleepController::StartSleep() {
    if (Baby* b = baby.get(); b && b->BabyAnimation) b->BabyAnimation->Sleep();
    _isSleepy = false;
    _isSleeping = true;
    // A second call drops the old timer: started at 0 s and again at 6 s, the baby wakes at 16 s,
    // not at 10 s.
    if (_sleepCrt) StopRoutine(_sleepCrt);
    _sleepCrt = StartRoutine(WakeUpLater());
    if (sleepEffect) sleepEffect->SetActive(true);
}

void BabySleepController::TryEndSleep() {
    if (_sleepCrt) StopRoutine(_sleepCrt);
    _sleepCrt = {};
    // A baby that is awake keeps its current clip and posture.
    if (_isSleeping) WakeUp();
}

engine::Routine BabySleepController::WakeUpLater() {
    co_await Yielders::Get(kSleepTime);
    _sleepCrt = {};
    WakeUp();
}

void BabySleepController::WakeUp() {
    _isSleeping = false;
    if (Baby* b = baby.get()) {
        if (b->BabyAnimation) b->BabyAnimation->EndAction();
        b->UpdateAnimCurrentPosture();
    }
    if (sleepEffect) sleepEffect->SetActive(false);
}

void BabySleepController::Reflect(engine::Fields& f) {
    f("baby", baby)("sleepEffect", sleepEffect);
}

LUMORA_REGISTER_COMPONENT(BabySleepController);
LUMORA_REGISTER_OPERATION(BabySleepController, SetSleepy);

}  // namespace game
