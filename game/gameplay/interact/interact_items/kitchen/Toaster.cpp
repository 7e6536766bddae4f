/*
 * Drives the toaster as a small state machine over two flags. Interact takes bread only while both
 * are false, sets _isToasting and starts the Toasting routine, which later swaps that flag for
 * _finishToasting. A further Interact with empty hands clears the second flag and hands out a new
 * toast, which makes the toaster idle again.
 */
#include "game/gameplay/interact/interact_items/kitchen/Toaster.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/utilities/Yielders.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void Toaster::Start() {
    UpdateBreadVisual(false, false);
    if (progress) progress->SetActive(false);
}

void Toaster::UpdateBreadVisual(bool isShow, bool isRoasted) {
    if (breadVisualRaw) breadVisualRaw->SetActive(isShow && !isRoasted);
    if (breadVisualToasted) breadVisualToasted->SetActive(isShow && isRoasted);
}

// ---- Use ----

ICanToast* Toaster::BreadToTake(InteractData* interactData) const {
    if (_isToasting || _finishToasting) return nullptr;
    // The cast gives null for empty hands as well as for an item that cannot be toasted, so
    // callers need a single test.
    return dynamic_cast<ICanToast*>(interactData->CarryingItem());
}

bool Toaster::CanInteract(InteractData* interactData) {
    if (!interactData) return false;
    if (BreadToTake(interactData)) return true;
    return interactData->IsNotCarryingItem() && _finishToasting;
}

void Toaster::Interact(InteractData* interactData) {
    if (!interactData) return;
    if (ICanToast* bread = BreadToTake(interactData)) {
        // Toast can be taken while the carrier is still rising, so new bread may arrive in the
        // middle of that tween. Stopping it and resetting the position lets the carrier sink from
        // its starting place.
        if (visualMovement) {
            engine::Tweens::KillTweensOf(visualMovement.get());
            visualMovement->SetLocalPosition(visualInitLocalPos);
        }
        bread->GetToasted(interactData);
        UpdateBreadVisual(true, false);
        _isToasting = true;
        _progress.Start(progress.get(), slider.get());
        StartRoutine(Toasting());
        MarkDone(startToastStep.get());
        AudioAssistant::Shot(TypeSound::Impact);
    }
    CookedDish* prefab = toastedBreadPrefab.get();
    // The prefab is tested before the flag is cleared: without one, the toast stays waiting. This
    // branch cannot follow the one above in the same call, since bread is accepted only while
    // _finishToasting is false.
    if (interactData->IsNotCarryingItem() && _finishToasting && prefab) {
        _finishToasting = false;
        UpdateBreadVisual(false, false);
        CookedDish* toast =
            engine::Instantiate(prefab, {0, kSpawnHeight, 0}, engine::QuaternionMath::identity());
        if (toast) toast->Interact(interactData);
        MarkDone(takeToastedBreadStep.get());
    }
}

void Toaster::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// ---- Toasting ----

engine::Routine Toaster::Toasting() {
    MoveCarrier(visualToastLocalPos);
    co_await Yielders::Get(kCarrierMoveTime);
    // The first tick comes before any wait, then one each frame. With the default toastTime of 2,
    // toast is ready about 2.1 s after the bread goes in, and the done step follows at about 2.2
    // s.
    while (!_progress.Tick(engine::Time::deltaTime(), toastTime, progress.get(), slider.get()))
        co_await engine::NextFrame{};
    // Both flags change before onToastDone runs, so its listeners already see a finished toast,
    // which can be taken during the rise.
    _isToasting = false;
    _finishToasting = true;
    UpdateBreadVisual(true, true);
    onToastDone.Invoke();
    MoveCarrier(visualInitLocalPos);
    co_await Yielders::Get(kCarrierMoveTime);
    MarkDone(doneToastStep.get());
}

void Toaster::MoveCarrier(const engine::Vector3& localPos) {
    engine::Transform* carrier = visualMovement.get();
    if (!carrier) return;
    engine::Tweens::KillTweensOf(carrier);
    engine::TransformTweens::LocalMove(carrier, localPos, kCarrierMoveTime);
}

void Toaster::Reflect(engine::Fields& f) {
    f("highlight", highlight)("breadVisualRaw", breadVisualRaw)(
        "breadVisualToasted", breadVisualToasted)("toastTime", toastTime)("slider", slider)(
        "progress", progress)("toastedBreadPrefab", toastedBreadPrefab)(
        "visualMovement", visualMovement)("visualInitLocalPos", visualInitLocalPos)(
        "visualToastLocalPos", visualToastLocalPos)("startToastStep", startToastStep)(
        "doneToastStep", doneToastStep)("takeToastedBreadStep", takeToastedBreadStep)("onToastDone",
                                                                                      onToastDone);
}

LUMORA_REGISTER_COMPONENT(Toaster);

}  // namespace game
