#include "game/gameplay/interact/human/sister/SisterEatingController.h"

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

void SisterEatingController::Reflect(engine::Fields& f) {
    SisterInteractController::Reflect(f);
    f("fork", fork)("phone", phone)("onStartEating", onStartEating)("bubblePoint", bubblePoint);
}

NpcActionPoint* SisterEatingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterEatingPoint.get() : nullptr;
}

void SisterEatingController::Init() {
    SisterInteractController::Init();
    Show(fork, false);
    Show(phone, false);
}

void SisterEatingController::OnStartAction() {
    SisterInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void SisterEatingController::PerformInstant() {
    if (Sister* s = sister(); s && s->Animation) s->Animation->SitPhoneIdle();
    Show(phone, true);
    SetActiveInteractableCollider(true);
    if (_bubbleType != BubbleType::None) ShowBubbleAt(bubblePoint.get(), _bubbleType);
}

void SisterEatingController::SetBubbleEgg() {
    _bubbleType = BubbleType::Egg;
}

void SisterEatingController::SetBubbleSpaghetti() {
    _bubbleType = BubbleType::Spaghetti;
}

void SisterEatingController::StartEating(DishConfig* dish) {
    if (EatingTable* table = Table()) table->SetUpDishForCharacter(CharacterId::Sister, dish);
    BeginEating();
    onStartEating.Invoke();
}

void SisterEatingController::StartEating() {
    BeginEating();
    onStartEating.Invoke();
}

void SisterEatingController::BeginEating() {
    SetActiveInteractableCollider(false);
    if (Sister* s = sister(); s && s->Animation) s->Animation->Eating();
    Show(fork, true);
    Show(phone, false);
    StopRoutineOf(_eatCrt);
    _eatCrt = StartRoutine(Eating());
}

engine::Routine SisterEatingController::Eating() {
    _bubbleType = BubbleType::None;
    HideBubble();
    co_await Yielders::Get(kEatingSeconds);
    _eatCrt = {};
    Show(fork, false);
    GetUpFromPoint();
    OnDoneAction();
}

void SisterEatingController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    StopRoutineOf(_eatCrt);
    Show(fork, false);
    Show(phone, false);
    if (EatingTable* table = Table()) table->ClearDishForCharacter(CharacterId::Sister);
}

void SisterEatingController::OnDoneAction() {
    SisterInteractController::OnDoneAction();
    Show(phone, false);
    if (EatingTable* table = Table()) table->ClearDishForCharacter(CharacterId::Sister);
}

LUMORA_REGISTER_COMPONENT(SisterEatingController);
LUMORA_REGISTER_OPERATION(SisterEatingController, SetBubbleEgg);
LUMORA_REGISTER_OPERATION(SisterEatingController, SetBubbleSpaghetti);
LUMORA_REGISTER_OPERATION_OF(SisterEatingController, StartEating, void());
LUMORA_REGISTER_OPERATION(SisterEatingController, OnStartAction);

}  // namespace game
