/*
 * Puts the father to bed and gets him up again. Starting cancels his current activity, then he
 * begins in place or walks; PerformInstant plays the clip and starts the timer. Both the timer's
 * end and a cancel go through GetUp, so he does not stay in the lying pose.
 */
#include "game/gameplay/interact/human/father/FatherSleepController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

void FatherSleepController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("onSleep", onSleep)("sleepTime", sleepTime);
}

NpcActionPoint* FatherSleepController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherSleepPoint.get() : nullptr;
}

void FatherSleepController::OnStartAction() {
    FatherInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void FatherSleepController::PerformInstant() {
    if (Father* f = father(); f && f->Animation) f->Animation->Sleep();
    onSleep.Invoke();
    // Performing twice restarts the sleep instead of leaving two timers that would each finish the
    // action.
    StopRoutineOf(_sleepCrt);
    _sleepCrt = StartRoutine(Sleeping());
}

engine::Routine FatherSleepController::Sleeping() {
    co_await Yielders::Get(sleepTime);
    // Emptied before OnDoneAction, so nothing called from there finds a handle to the routine
    // still running.
    _sleepCrt = {};
    OnDoneAction();
    GetUp();
}

void FatherSleepController::GetUp() {
    GetUpFromPoint();
    if (Father* f = father(); f && f->Animation) f->Animation->EyeAwake();
    // Beside the bed is on the floor again.
    if (Father* f = father()) f->ReturnToNavMesh();
}

void FatherSleepController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    StopRoutineOf(_sleepCrt);
    GetUp();
}

LUMORA_REGISTER_COMPONENT(FatherSleepController);
LUMORA_REGISTER_OPERATION(FatherSleepController, OnStartAction);

}  // namespace game
