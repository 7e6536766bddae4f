/*
 * Shows the bottle while a timed routine runs, then hides it and raises onStopDrinking, with a new
 * start replacing the running routine so that the time counts from the latest one.
 */
#include "game/gameplay/interact/human/baby/BabyDrinkController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/utilities/Yielders.h"

namespace game {

void BabyDrinkController::StartDrinking() {
    _isDrinkingMilk = true;
    ToggleBottle(true);
    if (_stopDrinkingCrt) StopRoutine(_stopDrinkingCrt);
    _stopDrinkingCrt = StartRoutine(StopLater());
}

engine::Routine BabyDrinkController::StopLater() {
    co_await Yielders::Get(kDrinkTime);
    // The handle is cleared before the event, so a listener that starts the next drink does not
    // stop the routine it is being called from.
    _stopDrinkingCrt = {};
    _isDrinkingMilk = false;
    ToggleBottle(false);
    onStopDrinking.Invoke();
}

void BabyDrinkController::StopDrinking() {
    if (_stopDrinkingCrt) StopRoutine(_stopDrinkingCrt);
    _stopDrinkingCrt = {};
    _isDrinkingMilk = false;
    ToggleBottle(false);
}

void BabyDrinkController::ToggleBottle(bool active) {
    if (bottle) bottle->SetActive(active);
}

void BabyDrinkController::Reflect(engine::Fields& f) {
    f("bottle", bottle)("onStopDrinking", onStopDrinking);
}

LUMORA_REGISTER_COMPONENT(BabyDrinkController);

}  // namespace game
