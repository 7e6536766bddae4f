/*
 * Runs the father's change of clothes from his arrival at the wardrobe to the closing of its
 * popup. OnStartAction places him without a walk, TriggerChangeClothes opens the wardrobe and
 * leaves a callback with it, and that callback leads to EndChangeClothes, which ends the action.
 * No timer is set here, so he waits until the player comes.
 */
#include "game/gameplay/interact/human/father/FatherChangeClothesController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/CharacterId.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/ChangeClothesHelper.h"

namespace game {

void FatherChangeClothesController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("waitFatherToChangingPointStep", waitFatherToChangingPointStep);
    f("getToHusbandChangeClothesStep", getToHusbandChangeClothesStep);
    f("onCompleteChangeClothes", onCompleteChangeClothes);
}

NpcActionPoint* FatherChangeClothesController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherChangeClothesPoint.get() : nullptr;
}

void FatherChangeClothesController::OnStartAction() {
    FatherInteractController::OnStartAction();
    RunInstant();
    if (Father* f = father()) f->ForceStopMovingAnim();
}

void FatherChangeClothesController::PerformInstant() {
    SetActiveInteractableCollider(true);
}

void FatherChangeClothesController::TriggerChangeClothes(InteractData* data) {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    // The callback may run long after this call, so it holds a reference it can test and does
    // nothing if the controller is gone by then.
    engine::Ref<FatherChangeClothesController> self(this);
    auto closed = [self] {
        if (self) self->EndChangeClothes();
    };
    if (!ChangeClothesHelper::OpenWardrobe(
            house ? house->FatherRoomChangeClothesCam.get() : nullptr, data, CharacterId::Father,
            closed))
        return;
    // Kept for EndChangeClothes, which takes no argument. If the wardrobe does not open, neither
    // this nor the quest step is touched, and the player can try again.
    _interactData = data;
    if (getToHusbandChangeClothesStep) getToHusbandChangeClothesStep->Done();
}

void FatherChangeClothesController::EndChangeClothes() {
    ChangeClothesHelper::CompleteChange(_interactData.get());
    onCompleteChangeClothes.Invoke();
    OnDoneAction();
}

LUMORA_REGISTER_COMPONENT(FatherChangeClothesController);
LUMORA_REGISTER_OPERATION(FatherChangeClothesController, OnStartAction);
LUMORA_REGISTER_OPERATION(FatherChangeClothesController, TriggerChangeClothes);

}  // namespace game
