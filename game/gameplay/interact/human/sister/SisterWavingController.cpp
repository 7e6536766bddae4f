/*
 * Stages the sister's farewell through three operations called from outside: place her, wave,
 * remove her. Nothing here runs on a timer or overrides the start of an activity, so the caller
 * sets the order, and placing must come before removal because her object is destroyed at the end.
 */
#include "game/gameplay/interact/human/sister/SisterWavingController.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

void SisterWavingController::Reflect(engine::Fields& f) {
    SisterInteractController::Reflect(f);
    f("backPack", backPack)("onStartWave", onStartWave);
}

NpcActionPoint* SisterWavingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterWavingPoint.get() : nullptr;
}

void SisterWavingController::GetToInteractPoint() {
    // The pack is shown even when the sister or the point is missing and the rest is skipped.
    if (engine::GameObject* pack = backPack.get()) pack->SetActive(true);
    Sister* s = sister();
    NpcActionPoint* point = InteractPoint();
    if (!s || !point) return;
    // Her running activity and the graph are both stopped before she is placed, so that neither
    // goes on steering her afterwards.
    CancelCharacterActivity();
    s->DisableGraphBehavior();
    engine::Transform* main = point->MainPoint();
    s->PlaceAt(main->position(), main->rotation());
    if (s->Animation) s->Animation->EndAction();
}

void SisterWavingController::ResponseWaving() {
    if (Sister* s = sister(); s && s->Animation) s->Animation->Waving();
    // Raised even without a sister, so listeners do not depend on the clip.
    onStartWave.Invoke();
}

void SisterWavingController::OnQuestDone() {
    if (Sister* s = sister()) engine::Object::Destroy(s->gameObject());
}

LUMORA_REGISTER_COMPONENT(SisterWavingController);
LUMORA_REGISTER_OPERATION(SisterWavingController, GetToInteractPoint);
LUMORA_REGISTER_OPERATION(SisterWavingController, ResponseWaving);
LUMORA_REGISTER_OPERATION(SisterWavingController, OnQuestDone);

}  // namespace game
