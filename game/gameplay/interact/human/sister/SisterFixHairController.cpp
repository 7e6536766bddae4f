/*
 * Brings the sister to the mirror and lets the player change her clothes there. Starting places
 * her beside her bed and sends her walking; PerformInstant completes the waiting quest step,
 * enables the interactable and blocks her spot for other walkers. The wardrobe is a separate path:
 * opening it keeps the interact data, and closing it uses that data to finish the change.
 */
#include "game/gameplay/interact/human/sister/SisterFixHairController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/data/CharacterId.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/ChangeClothesHelper.h"

namespace game {

namespace {

HouseManager* House() {
    return HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
}

}  // namespace

void SisterFixHairController::Reflect(engine::Fields& f) {
    SisterInteractController::Reflect(f);
    f("waitSisterToMirrorPointStep", waitSisterToMirrorPointStep);
    f("getToSisterPlaceStep", getToSisterPlaceStep);
    f("onCompleteChangeClothes", onCompleteChangeClothes);
}

NpcActionPoint* SisterFixHairController::InteractPoint() {
    HouseManager* house = House();
    return house ? house->SisterMirrorStandPoint.get() : nullptr;
}

void SisterFixHairController::OnStartAction() {
    SisterInteractController::OnStartAction();
    // If her graph already has this as the current action, she performs it where she is and is not
    // sent back to the bed.
    if (IsCurrentAction()) {
        RunInstant();
        return;
    }
    // She gets up from her bed first, then walks to the mirror.
    Sister* s = sister();
    HouseManager* house = House();
    // Without a wake-up point she walks from wherever she is, and this method leaves her graph as
    // it was.
    if (s && house && house->SisterWakeUpPoint) {
        engine::Transform* up = house->SisterWakeUpPoint.get();
        s->PlaceAt(up->position(), up->rotation());
        s->EnableGraphBehavior();
    }
    GoToInteractPoint();
}

// No timer is started here, so she stays until something else ends or cancels the action.
void SisterFixHairController::PerformInstant() {
    if (waitSisterToMirrorPointStep) waitSisterToMirrorPointStep->Done();
    SetActiveInteractableCollider(true);
    if (engine::NavMeshObstacle* obstacle = StandingObstacle()) obstacle->SetEnabled(true);
}

// Looked up afresh on each call; null when the house, the point or the component is missing, and
// callers then skip the obstacle.
engine::NavMeshObstacle* SisterFixHairController::StandingObstacle() {
    NpcActionPoint* point = InteractPoint();
    return point ? point->gameObject()->GetComponent<engine::NavMeshObstacle>() : nullptr;
}

void SisterFixHairController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    // Must be undone on cancel as well as on done, or her empty spot would stay cut out of the
    // walking mesh.
    if (engine::NavMeshObstacle* obstacle = StandingObstacle()) obstacle->SetEnabled(false);
}

void SisterFixHairController::OnDoneAction() {
    SisterInteractController::OnDoneAction();
    if (engine::NavMeshObstacle* obstacle = StandingObstacle()) obstacle->SetEnabled(false);
}

void SisterFixHairController::TriggerChangeClothes(InteractData* data) {
    HouseManager* house = House();
    // The callback holds a Ref, not a bare pointer, because the controller may be gone by the time
    // the wardrobe closes.
    engine::Ref<SisterFixHairController> self(this);
    auto closed = [self] {
        if (self) self->EndChangeClothes();
    };
    // When the wardrobe does not open, neither the stored data nor the quest step changes, so the
    // player can try again.
    if (!ChangeClothesHelper::OpenWardrobe(
            house ? house->SisterRoomChangeClothesCam.get() : nullptr, data, CharacterId::Sister,
            closed))
        return;
    // Kept for EndChangeClothes, as the closing callback takes no arguments.
    _interactData = data;
    if (getToSisterPlaceStep) getToSisterPlaceStep->Done();
}

void SisterFixHairController::EndChangeClothes() {
    ChangeClothesHelper::CompleteChange(_interactData.get());
    onCompleteChangeClothes.Invoke();
}

LUMORA_REGISTER_COMPONENT(SisterFixHairController);
LUMORA_REGISTER_OPERATION(SisterFixHairController, OnStartAction);
LUMORA_REGISTER_OPERATION(SisterFixHairController, TriggerChangeClothes);

}  // namespace game
