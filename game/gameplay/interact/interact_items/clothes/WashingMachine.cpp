/*
 * Holds at most one load as its own copy in _inside; whether that copy exists, its IsClean flag
 * and the progress state decide what a use does. Interact takes a dirty load in and starts the
 * Washing routine, which ticks the bar frame by frame and then changes the load's flags, so that a
 * later Interact can hand it back. CanInteract and Interact share the same two checks, so an
 * offered use is one that will act.
 */
#include "game/gameplay/interact/interact_items/clothes/WashingMachine.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/clothes/ClothesContainers.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void WashingMachine::Start() {
    if (progress) progress->SetActive(false);
}

DailyClothesData* WashingMachine::InsideDailyClothesData() {
    // Points into the machine's own copy, so it must not be kept past a clear.
    return _inside ? &*_inside : nullptr;
}

void WashingMachine::AssignClothes(DailyClothesData* dailyClothesData) {
    _inside = CopyOfLoad(dailyClothesData);
}

void WashingMachine::ClearInsideClothes() {
    // Emptied, not washed: the wash that was under way never finishes.
    StopWashing();
    _inside.reset();
}

// ---- Use ----

bool WashingMachine::CanTakeIn(IClothesContainer& carried) {
    const DailyClothesData* load = carried.InsideDailyClothesData();
    // An empty basket gives a null load and is refused, as is a clean one.
    return !_inside && load && !load->IsClean;
}

bool WashingMachine::CanGiveBack(IClothesContainer& carried) {
    // Needs a load inside where CanTakeIn needs none, so the two can't both hold.
    return _inside && _inside->IsClean && !IsWashing() && !carried.IsClothesInside();
}

bool WashingMachine::CanInteract(InteractData* interactData) {
    _interactData = interactData;
    IClothesContainer* carried = CarriedClothesContainer(interactData);
    return carried && (CanTakeIn(*carried) || CanGiveBack(*carried));
}

void WashingMachine::Interact(InteractData* interactData) {
    _interactData = interactData;
    IClothesContainer* carried = CarriedClothesContainer(interactData);
    if (!carried) return;
    if (CanTakeIn(*carried)) {
        MoveClothes(*carried, *this);
        MarkDone(bringDirtyClothesToWashingMachine.get());
        _progress.Start(progress.get(), slider.get());
        _washing = StartRoutine(Washing());
        if (laundrySound) laundrySound->TryPlay();
        return;
    }
    if (CanGiveBack(*carried)) {
        MoveClothes(*this, *carried);
        MarkDone(takeOutCleanClothes.get());
        AudioAssistant::Shot(TypeSound::Impact);
    }
}

void WashingMachine::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

// ---- Washing ----

engine::Routine WashingMachine::Washing() {
    // The bar shows 0 on the frame of the hand-over; time counts from the next one.
    co_await engine::NextFrame{};
    while (!_progress.Tick(engine::Time::deltaTime(), processTime, progress.get(), slider.get()))
        co_await engine::NextFrame{};
    _washing = {};
    // AssignClothes and SetInsideDailyClothesData can change the load without stopping the wash,
    // so it is looked at again here.
    if (_inside) {
        _inside->IsClean = true;
        _inside->IsDry = false;
    }
    MarkDone(waitForWashing.get());
    if (laundrySound) laundrySound->Stop();
    AudioAssistant::Shot(TypeSound::Ding);
}

void WashingMachine::StopWashing() {
    // With no wash under way, nothing is touched, so clearing an idle machine leaves the sound
    // alone.
    if (!IsWashing()) return;
    StopRoutine(_washing);
    _washing = {};
    _progress.Stop(progress.get());
    if (laundrySound) laundrySound->Stop();
}

void WashingMachine::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("progress", progress)("slider", slider)(
        "processTime", processTime)("laundrySound", laundrySound)(
        "bringDirtyClothesToWashingMachine", bringDirtyClothesToWashingMachine)(
        "waitForWashing", waitForWashing)("takeOutCleanClothes", takeOutCleanClothes);
}

LUMORA_REGISTER_COMPONENT(WashingMachine);
LUMORA_REGISTER_OPERATION(WashingMachine, ClearInsideClothes);

}  // namespace game
