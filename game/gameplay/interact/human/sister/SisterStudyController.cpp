/*
 * Seats the sister at her desk and ends the activity after a timed study. The quest operations
 * raise and lower a flag that the Studying routine polls each frame before it begins its own
 * countdown, so teaching prolongs the activity without a second routine.
 */
#include "game/gameplay/interact/human/sister/SisterStudyController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

void SisterStudyController::Reflect(engine::Fields& f) {
    SisterInteractController::Reflect(f);
    f("studyTime", studyTime);
}

NpcActionPoint* SisterStudyController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterStudySeat.get() : nullptr;
}

void SisterStudyController::OnStartAction() {
    SisterInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void SisterStudyController::PerformInstant() {
    if (Sister* s = sister(); s && s->Animation) s->Animation->Study();
    StopRoutineOf(_studyCrt);
    _studyCrt = StartRoutine(Studying());
}

engine::Routine SisterStudyController::Studying() {
    // The study time counts from the end of the teaching: 40 s of teaching and a studyTime of 15
    // give about 55 s in all.
    while (_waitMotherTeaching)
        co_await engine::NextFrame{};
    co_await Yielders::Get(studyTime);
    // Emptied before OnDoneAction, so that IsStudying already reads false there.
    _studyCrt = {};
    OnDoneAction();
}

void SisterStudyController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    StopRoutineOf(_studyCrt);
}

void SisterStudyController::OnQuestStart() {
    Sister* s = sister();
    // Read before the cancel below, which may change her current action.
    const bool studying = s && s->CurrentBehaviorAction() == SisterAction::Study;
    CancelCharacterActivity();
    _waitMotherTeaching = true;
    // She walks only when she is not at her desk already and CheckCanNotBeSeen is false; otherwise
    // she performs on the spot.
    if (!studying && !CheckCanNotBeSeen()) {
        GoToInteractPoint();
        return;
    }
    RunInstant();
}

void SisterStudyController::OnQuestComplete() {
    _waitMotherTeaching = false;
}

LUMORA_REGISTER_COMPONENT(SisterStudyController);
LUMORA_REGISTER_OPERATION(SisterStudyController, OnQuestStart);
LUMORA_REGISTER_OPERATION(SisterStudyController, OnQuestComplete);
LUMORA_REGISTER_OPERATION(SisterStudyController, OnStartAction);

}  // namespace game
