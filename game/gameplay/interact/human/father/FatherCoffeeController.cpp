/*
 * Runs the father's coffee break in two timed stages: waiting at the table with his phone, then
 * drinking once StartDrinkingCoffee is called. Either stage ends in OnDoneAction when its time is
 * up, so a coffee that never comes also sends him on. Cancelling and finishing share HideProps,
 * which leaves no phone, cup or bubble behind.
 */
#include "game/gameplay/interact/human/father/FatherCoffeeController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& prop, bool shown) {
    if (engine::GameObject* go = prop.get()) go->SetActive(shown);
}

}  // namespace

void FatherCoffeeController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("bubblePoint", bubblePoint)("thanksSound", thanksSound)("coffeeCup", coffeeCup);
    f("phone", phone)("onStartDrink", onStartDrink);
}

NpcActionPoint* FatherCoffeeController::InteractPoint() {
    // He drinks it at his seat at the table.
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherEatingPoint.get() : nullptr;
}

void FatherCoffeeController::Init() {
    FatherInteractController::Init();
    Show(coffeeCup, false);
}

void FatherCoffeeController::OnStartAction() {
    FatherInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void FatherCoffeeController::PerformInstant() {
    if (Father* f = father(); f && f->Animation) f->Animation->SitPhoneIdle();
    Show(phone, true);
    // A restarted action gets a full new wait, with no older timer left to end it early.
    StopRoutineOf(_waitingCoffeeCrt);
    _waitingCoffeeCrt = StartRoutine(WaitingCoffee());
    SetActiveInteractableCollider(true);
    ShowBubbleAt(bubblePoint.get(), BubbleType::Coffee);
}

engine::Routine FatherCoffeeController::WaitingCoffee() {
    co_await Yielders::Get(kWaitSeconds);
    // Cleared before OnDoneAction, which stops this handle and would otherwise stop the routine it
    // is called from.
    _waitingCoffeeCrt = {};
    OnDoneAction();
}

void FatherCoffeeController::StartDrinkingCoffee() {
    // Once the coffee is here the wait must not run out, or it would end the action in the middle
    // of the drink.
    StopRoutineOf(_waitingCoffeeCrt);
    HideBubble();
    SetActiveInteractableCollider(false);
    if (InteractSoundBase* sound = thanksSound.get()) sound->Play();
    onStartDrink.Invoke();
    Father* f = father();
    if (f && f->Animation) f->Animation->BasketballIdle();
    // A repeated call starts the drink over, so two routines never both finish the action.
    StopRoutineOf(_drinkingCrt);
    _drinkingCrt = StartRoutine(Drinking());
}

engine::Routine FatherCoffeeController::Drinking() {
    Show(phone, false);
    if (Father* f = father(); f && f->Animation) f->Animation->DrinkingCoffee();
    Show(coffeeCup, true);
    co_await Yielders::Get(kDrinkSeconds);
    // The routine is about to end, so a later cancel finds nothing to stop.
    _drinkingCrt = {};
    Show(coffeeCup, false);
    OnDoneAction();
}

// Hides the props of both stages, so callers need not know how far he got.
void FatherCoffeeController::HideProps() {
    Show(phone, false);
    Show(coffeeCup, false);
    HideBubble();
}

void FatherCoffeeController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    // A cancel can come in either stage, so both routines are stopped; one left running would call
    // OnDoneAction later for an action already cancelled.
    StopRoutineOf(_waitingCoffeeCrt);
    StopRoutineOf(_drinkingCrt);
    HideProps();
}

void FatherCoffeeController::OnDoneAction() {
    StopRoutineOf(_waitingCoffeeCrt);
    FatherInteractController::OnDoneAction();
    HideProps();
}

LUMORA_REGISTER_COMPONENT(FatherCoffeeController);
LUMORA_REGISTER_OPERATION(FatherCoffeeController, OnStartAction);
LUMORA_REGISTER_OPERATION(FatherCoffeeController, StartDrinkingCoffee);

}  // namespace game
