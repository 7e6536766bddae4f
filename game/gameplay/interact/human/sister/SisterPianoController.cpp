/*
 * Runs the piano activity from start to end. A start leads through the base class to
 * PerformInstant, which opens a timed wait and subscribes to the global piano event. From there
 * either the wait runs out or the event reports that playing stopped, and both ways meet in
 * OnDoneAction. The wait handle and the subscription flag are the shared state, and each way out
 * clears both.
 */
#include "game/gameplay/interact/human/sister/SisterPianoController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

void SisterPianoController::Reflect(engine::Fields& f) {
    SisterInteractController::Reflect(f);
    f("thanksSound", thanksSound)("onFinishPlay", onFinishPlay);
}

NpcActionPoint* SisterPianoController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterPianoPoint.get() : nullptr;
}

void SisterPianoController::OnStartAction() {
    SisterInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void SisterPianoController::PerformInstant() {
    // Performing again restarts the full wait, and the flag below keeps the handler from being
    // added twice. With no hub the flag stays false, so a later run tries again.
    StopRoutineOf(_waitingCrt);
    _waitingCrt = StartRoutine(Waiting());
    ShowBubbleAt(nullptr, BubbleType::Piano);
    if (!_eventRegistered) {
        if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
            hub->OnPlayPiano.Add(this, &SisterPianoController::HandlePlayPiano);
            _eventRegistered = true;
        }
    }
}

engine::Routine SisterPianoController::Waiting() {
    co_await Yielders::Get(kWaitSeconds);
    // The handle is emptied first because OnDoneAction stops whatever it holds, which would be
    // this very routine.
    _waitingCrt = {};
    OnDoneAction();
}

void SisterPianoController::HandlePlayPiano(bool playing) {
    // Once playing starts, the time limit is off: only the stop event or a cancel ends the
    // activity.
    if (playing) {
        StopRoutineOf(_waitingCrt);
        HideBubble();
        return;
    }
    OnDoneAction();
    if (InteractSoundBase* sound = thanksSound.get()) sound->Play();
    onFinishPlay.Invoke();
}

void SisterPianoController::StopListening() {
    // The flag makes repeated calls harmless, so cancel, done and destroy can each call this
    // without knowing which came first.
    if (!_eventRegistered) return;
    _eventRegistered = false;
    if (!EventGlobalManager::HasInstance()) return;
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnPlayPiano.Remove(this, &SisterPianoController::HandlePlayPiano);
}

void SisterPianoController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    StopRoutineOf(_waitingCrt);
    HideBubble();
    StopListening();
}

void SisterPianoController::OnDoneAction() {
    StopRoutineOf(_waitingCrt);
    SisterInteractController::OnDoneAction();
    HideBubble();
    StopListening();
}

void SisterPianoController::OnDestroy() {
    StopListening();
}

LUMORA_REGISTER_COMPONENT(SisterPianoController);
LUMORA_REGISTER_OPERATION(SisterPianoController, OnStartAction);

}  // namespace game
