/*
 * Shares one timer among activities that differ only in clip, length and place: PerformInstant
 * plays the subclass's clip, then times its Duration.
 */
#include "game/gameplay/interact/human/sister/SisterTimedController.h"

#include "game/utilities/Yielders.h"

namespace game {

void SisterTimedController::OnStartAction() {
    SisterInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void SisterTimedController::PerformInstant() {
    PlayClip();
    // Stops an earlier timer even when no new one follows, so it cannot end this run.
    StopRoutineOf(_timerCrt);
    const float seconds = Duration();
    if (seconds > 0) _timerCrt = StartRoutine(Timer(seconds));
}

engine::Routine SisterTimedController::Timer(float seconds) {
    co_await Yielders::Get(seconds);
    _timerCrt = {};
    OnDoneAction();
}

void SisterTimedController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    StopRoutineOf(_timerCrt);
}

}  // namespace game
