#include "game/gameplay/interact/human/father/FatherEatingController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/CharacterId.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utilities/Yielders.h"

namespace game {

namespace {

EatingTable* Table() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->EatingTable_.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& prop, bool shown) {
    if (engine::GameObject* go = prop.get()) go->SetActive(shown);
}

}  // namespace

void FatherEatingController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("fork", fork)("phone", phone)("onStartEating", onStartEating)("bubblePoint", bubblePoint);
}

NpcActionPoint* FatherEatingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherEatingPoint.get() : nullptr;
}

void FatherEatingController::Init() {
    FatherInteractController::Init();
    Show(fork, false);
    Show(phone, false);
}

void FatherEatingController::OnStartAction() {
    FatherInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void FatherEatingController::PerformInstant() {
    if (Father* f = father(); f && f->Animation) f->Animation->SitPhoneIdle();
    Show(phone, true);
    SetActiveInteractableCollider(true);
    if (_bubbleType != BubbleType::None) ShowBubbleAt(bubblePoint.get(), _bubbleType);
}

void FatherEatingController::SetBubbleEgg() {
    _bubbleType = BubbleType::Egg;
}

void FatherEatingController::SetBubbleSpaghetti() {
    _bubbleType = BubbleType::Spaghetti;
}

void FatherEatingController::StartEating(DishConfig* dish) {
    if (EatingTable* table = Table()) table->SetUpDishForCharacter(CharacterId::Father, dish);
    BeginEating();
    onStartEating.Invoke();
}

void FatherEatingController::StartEating() {
    BeginEating();
}

void FatherEatingController::BeginEating() {
    SetActiveInteractableCollider(false);
    if (Father* f = father(); f && f->Animation) f->Animation->Eating();
    Show(fork, true);
    Show(phone, false);
    StopRoutineOf(_eatingCrt);
    _eatingCrt = StartRoutine(Eating());
}

engine::Routine FatherEatingController::Eating() {
    _bubbleType = BubbleType::None;
    HideBubble();
    co_await Yielders::Get(kEatingSeconds);
    _eatingCrt = {};
    Show(fork, false);
    GetUpFromPoint();
    OnDoneAction();
}

void FatherEatingController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    StopRoutineOf(_eatingCrt);
    Show(fork, false);
    Show(phone, false);
    if (EatingTable* table = Table()) table->ClearDishForCharacter(CharacterId::Father);
}

void FatherEatingController::OnDoneAction() {
    FatherInteractController::OnDoneAction();
    Show(phone, false);
    if (EatingTable* table = Table()) table->ClearDishForCharacter(CharacterId::Father);
}

LUMORA_REGISTER_COMPONENT(FatherEatingController);
LUMORA_REGISTER_OPERATION(FatherEatingController, SetBubbleEgg);
LUMORA_REGISTER_OPERATION(FatherEatingController, SetBubbleSpaghetti);
LUMORA_REGISTER_OPERATION_OF(FatherEatingController, StartEating, void());
LUMORA_REGISTER_OPERATION(FatherEatingController, OnStartAction);

}  // namespace game
