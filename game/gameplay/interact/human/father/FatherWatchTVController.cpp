/*
 * Seats the father before the TV and times his watching. A quest start sets the waiting flag and
 * the bubble, then starts him; PerformInstant shows the bubble and runs the routine, which holds
 * until the quest completes. Ending or cancelling drops the bubble, so the next ordinary watch
 * starts without one.
 */
#include "game/gameplay/interact/human/father/FatherWatchTVController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

void FatherWatchTVController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("watchTime", watchTime)("bubblePoint", bubblePoint)("onQuestComplete", onQuestComplete);
}

NpcActionPoint* FatherWatchTVController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherWatchTVSeat.get() : nullptr;
}

void FatherWatchTVController::OnStartAction() {
    FatherInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void FatherWatchTVController::PerformInstant() {
    if (Father* f = father(); f && f->Animation) f->Animation->SitIdle();
    StopRoutineOf(_watchTVCrt);
    _watchTVCrt = StartRoutine(Watching());
    if (_bubbleType != BubbleType::None) ShowBubbleAt(bubblePoint.get(), _bubbleType);
}

engine::Routine FatherWatchTVController::Watching() {
    // Polled each frame, and the watch time counts only from here on: with 15 s, a quest completed
    // 40 s after he sits down ends the activity at about 55 s.
    while (_waitTVOpen)
        co_await engine::NextFrame{};
    co_await Yielders::Get(watchTime);
    _watchTVCrt = {};
    OnDoneAction();
    ClearBubble();
}

void FatherWatchTVController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    StopRoutineOf(_watchTVCrt);
    ClearBubble();
}

void FatherWatchTVController::OnQuestStart() {
    // Flag and bubble type must be set before StartFromQuest, since PerformInstant and the routine
    // read them.
    _waitTVOpen = true;
    _bubbleType = BubbleType::TV;
    StartFromQuest();
}

void FatherWatchTVController::SetBubbleTV() {
    _bubbleType = BubbleType::TV;
}

void FatherWatchTVController::OnQuestComplete() {
    // Releases the loop in Watching; he stays seated for the full watch time afterwards.
    _waitTVOpen = false;
    ClearBubble();
    onQuestComplete.Invoke();
}

void FatherWatchTVController::ClearBubble() {
    // The type is reset as well as the bubble hidden, otherwise the next PerformInstant would show
    // it again.
    _bubbleType = BubbleType::None;
    HideBubble();
}

LUMORA_REGISTER_COMPONENT(FatherWatchTVController);
LUMORA_REGISTER_OPERATION(FatherWatchTVController, OnQuestStart);
LUMORA_REGISTER_OPERATION(FatherWatchTVController, SetBubbleTV);
LUMORA_REGISTER_OPERATION(FatherWatchTVController, OnQuestComplete);
LUMORA_REGISTER_OPERATION(FatherWatchTVController, OnStartAction);

}  // namespace game
