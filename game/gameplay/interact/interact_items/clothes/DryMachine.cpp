/*
 * Moves a load in from the carried container, dries it in a routine and moves it out again.
 * CanInteract and Interact share the same two tests, so what the focus offers is what the use
 * does. The two cannot both hold, as taking in needs an empty machine and giving back a filled
 * one. The progress object tells whether a drying runs, while the routine handle is there to stop
 * it.
 */
#include "game/gameplay/interact/interact_items/clothes/DryMachine.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/clothes/ClothesContainers.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void DryMachine::Start() {
    if (progress) progress->SetActive(false);
}

DailyClothesData* DryMachine::InsideDailyClothesData() {
    return _inside ? &*_inside : nullptr;
}

void DryMachine::AssignClothes(DailyClothesData* dailyClothesData) {
    _inside = CopyOfLoad(dailyClothesData);
}

void DryMachine::ClearInsideClothes() {
    // Stopped before the load goes, so the routine cannot finish later and mark its step done for
    // an emptied machine.
    StopDrying();
    _inside.reset();
}

// ---- Use ----

bool DryMachine::CanTakeIn(IClothesContainer& carried) {
    const DailyClothesData* load = carried.InsideDailyClothesData();
    // A dirty load is refused, and so is one that is already dry; a filled machine takes nothing.
    return !_inside && load && load->IsClean && !load->IsDry;
}

bool DryMachine::CanGiveBack(IClothesContainer& carried) {
    return _inside && _inside->IsDry && !IsDrying() && !carried.IsClothesInside();
}

bool DryMachine::CanInteract(InteractData* interactData) {
    _interactData = interactData;
    IClothesContainer* carried = CarriedClothesContainer(interactData);
    return carried && (CanTakeIn(*carried) || CanGiveBack(*carried));
}

void DryMachine::Interact(InteractData* interactData) {
    _interactData = interactData;
    IClothesContainer* carried = CarriedClothesContainer(interactData);
    if (!carried) return;
    if (CanTakeIn(*carried)) {
        // The load is wet until the drying is over.
        MoveClothes(*carried, *this);
        MarkDone(bringClothesToDryMachine.get());
        // No slider is passed, because the gauge here is an image that ShowFill drives.
        _progress.Start(progress.get(), nullptr);
        ShowFill(0);
        _drying = StartRoutine(Drying());
        return;
    }
    if (CanGiveBack(*carried)) {
        MoveClothes(*this, *carried);
        MarkDone(takeOutClothes.get());
        AudioAssistant::Shot(TypeSound::Impact);
    }
}

void DryMachine::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

// ---- Drying ----

engine::Routine DryMachine::Drying() {
    // The bar shows 0 on the frame of the hand-over; time counts from the next one.
    co_await engine::NextFrame{};
    while (!_progress.Tick(engine::Time::deltaTime(), processTime, progress.get(), nullptr)) {
        // With a process time of 2, half a second elapsed shows 0.25. A time of zero or less shows
        // a full gauge instead of dividing by it.
        ShowFill(processTime > 0 ? _progress.Elapsed() / processTime : 1);
        co_await engine::NextFrame{};
    }
    _drying = {};
    // The load can be replaced or emptied through the container interface while the routine runs,
    // so it is checked again before it turns dry.
    if (_inside) _inside->IsDry = true;
    MarkDone(waitForDrying.get());
}

void DryMachine::StopDrying() {
    // Without a drying under way there is no routine to stop and no bar to hide, so clearing an
    // idle machine is harmless.
    if (!IsDrying()) return;
    StopRoutine(_drying);
    _drying = {};
    _progress.Stop(progress.get());
}

void DryMachine::ShowFill(float amount) {
    // Clamped because the elapsed time may not divide to a value within the gauge's 0 to 1.
    if (fill) fill->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void DryMachine::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect)("progress", progress)("fill", fill)(
        "processTime", processTime)("bringClothesToDryMachine", bringClothesToDryMachine)(
        "waitForDrying", waitForDrying)("takeOutClothes", takeOutClothes);
}

LUMORA_REGISTER_COMPONENT(DryMachine);
LUMORA_REGISTER_OPERATION(DryMachine, ClearInsideClothes);

}  // namespace game
