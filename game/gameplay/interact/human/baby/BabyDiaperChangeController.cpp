/*
 * Runs the diaper change as a chain of states: dirty diaper off, powder, new diaper on, then back
 * to None. Each step checks that its state is the current one and moves it on, so steps out of
 * order or repeated do nothing. Other classes read the state through Data() to choose clips and to
 * decide what a tap may do.
 */
#include "game/gameplay/interact/human/baby/BabyDiaperChangeController.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/baby/BodyDiaper.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void BabyDiaperChangeController::StartDiaperQuest() {
    if (diaperCollider) diaperCollider->SetEnabled(true);
    // Starts the chain from whatever state it was in; from here Baby plays crying clips when its
    // posture is next applied.
    _data.CurrentState = BabyDiaperChangeState::TakeoffDirtyDiaper;
    if (bodyDiaper) bodyDiaper->ToggleDiaperSkinMesh(true, false);
    onStartChangeDiaper.Invoke();
}

bool BabyDiaperChangeController::CheckFocusDiaper() const {
    return _data.IsInChangingTable &&
           _data.CurrentState == BabyDiaperChangeState::TakeoffDirtyDiaper;
}

bool BabyDiaperChangeController::CheckTakeOffDirtyDiaper(InteractData* interactData) {
    if (!CheckFocusDiaper() || !interactData) return false;
    // Asked only after the state check, so an ordinary tap on the baby doesn't empty the player's
    // hands. If they can't be freed, the tap is left to the caller.
    if (!interactData->TryFreeHands()) return false;
    TakeOffDirtyDiaper(interactData);
    return true;
}

void BabyDiaperChangeController::TakeOffDirtyDiaper(InteractData* interactData) {
    if (!CheckFocusDiaper()) return;
    // Moved on at once, not after the delay, so a second tap in between can't take off another
    // diaper.
    _data.CurrentState = BabyDiaperChangeState::Powder;
    if (diaperCollider) diaperCollider->SetEnabled(false);
    HighlightDiaper(false);
    // The delayed call may run after this component is gone; the reference is then null and the
    // step and mesh are left alone.
    engine::Ref<BabyDiaperChangeController> self(this);
    engine::Tweens::DelayedCall(kTakeOffDelay, [self] {
        BabyDiaperChangeController* c = self.get();
        if (!c) return;
        if (c->takeOffDirtyDiaperStep) c->takeOffDirtyDiaperStep->Done();
        if (c->bodyDiaper) c->bodyDiaper->ToggleDiaperSkinMesh(false, false);
    }).Unscaled();
    // The state has already moved on, so without a prefab the change continues and the hands just
    // stay empty.
    if (!dirtyDiaperPrefab || !interactData) return;
    BasePickableItem* diaper = engine::Instantiate(dirtyDiaperPrefab.get(), {0, kSpawnHeight, 0},
                                                   engine::QuaternionMath::identity());
    if (diaper) interactData->SetCarryingItem(diaper, false);
}

void BabyDiaperChangeController::ApplyPowder() {
    // Powder used too early or twice is ignored and doesn't report its step again.
    if (_data.CurrentState != BabyDiaperChangeState::Powder) return;
    _data.CurrentState = BabyDiaperChangeState::WearNewDiaper;
    if (applyPowderStep) applyPowderStep->Done();
}

void BabyDiaperChangeController::WearNewDiaper() {
    if (_data.CurrentState != BabyDiaperChangeState::WearNewDiaper) return;
    if (bodyDiaper) bodyDiaper->ToggleDiaperSkinMesh(true, true);
    // Back to None before the step and event go out, so their listeners already see the change as
    // finished.
    _data.CurrentState = BabyDiaperChangeState::None;
    if (wearNewDiaperStep) wearNewDiaperStep->Done();
    onCompleteChangeDiaper.Invoke();
}

void BabyDiaperChangeController::HighlightDiaper(bool on) {
    if (diaperHighlight) diaperHighlight->SetEnabled(on);
}

void BabyDiaperChangeController::Reflect(engine::Fields& f) {
    f("bodyDiaper", bodyDiaper)("diaperCollider", diaperCollider)(
        "dirtyDiaperPrefab", dirtyDiaperPrefab)("takeOffDirtyDiaperStep", takeOffDirtyDiaperStep)(
        "applyPowderStep", applyPowderStep)("wearNewDiaperStep", wearNewDiaperStep)(
        "onStartChangeDiaper", onStartChangeDiaper)(
        "onCompleteChangeDiaper", onCompleteChangeDiaper)("diaperHighlight", diaperHighlight);
}

LUMORA_REGISTER_COMPONENT(BabyDiaperChangeController);
LUMORA_REGISTER_OPERATION(BabyDiaperChangeController, StartDiaperQuest);

}  // namespace game
