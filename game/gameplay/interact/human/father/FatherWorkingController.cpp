/*
 * Keeps the father at his desk for a fixed time. Starting cancels his current activity and begins
 * in place or by walking; PerformInstant then plays the clip and starts the timer, which reports
 * the action done.
 */
#include "game/gameplay/interact/human/father/FatherWorkingController.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

NpcActionPoint* FatherWorkingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherWorkingPoint.get() : nullptr;
}

void FatherWorkingController::OnStartAction() {
    FatherInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void FatherWorkingController::PerformInstant() {
    if (Father* f = father(); f && f->Animation) f->Animation->Working();
    // Switched on here, not in OnStartAction, so this class does not enable it while he is still
    // walking.
    SetActiveInteractableCollider(true);
    StopRoutineOf(_workingCrt);
    _workingCrt = StartRoutine(Working());
}

engine::Routine FatherWorkingController::Working() {
    co_await Yielders::Get(kWorkingSeconds);
    // Cleared first, so OnDoneAction runs with no working routine on record.
    _workingCrt = {};
    OnDoneAction();
}

void FatherWorkingController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    StopRoutineOf(_workingCrt);
}

LUMORA_REGISTER_COMPONENT(FatherWorkingController);
LUMORA_REGISTER_OPERATION(FatherWorkingController, OnStartAction);

}  // namespace game
