/*
 * Runs the good-bye scene as separate quest hooks instead of a timed activity. The first puts the
 * father at the waving point, the second plays the wave and raises onStartWave, and the last
 * destroys his object, so it must come after the others.
 */
#include "game/gameplay/interact/human/father/FatherWavingController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

void FatherWavingController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("onStartWave", onStartWave);
}

NpcActionPoint* FatherWavingController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherWavingPoint.get() : nullptr;
}

void FatherWavingController::GetToInteractPoint() {
    Father* f = father();
    NpcActionPoint* point = InteractPoint();
    // Without the father or the point nothing is touched, so his current activity and graph carry
    // on.
    if (!f || !point) return;
    // Cancelled before he is placed, so any move the cancel makes cannot displace him from the
    // waving point.
    CancelCharacterActivity();
    f->DisableGraphBehavior();
    engine::Transform* main = point->MainPoint();
    f->PlaceAt(main->position(), main->rotation());
    if (f->Animation) f->Animation->EndAction();
}

void FatherWavingController::ResponseWaving() {
    if (Father* f = father(); f && f->Animation) f->Animation->Waving();
    onStartWave.Invoke();
}

void FatherWavingController::OnQuestDone() {
    if (Father* f = father()) engine::Object::Destroy(f->gameObject());
}

LUMORA_REGISTER_COMPONENT(FatherWavingController);
LUMORA_REGISTER_OPERATION(FatherWavingController, GetToInteractPoint);
LUMORA_REGISTER_OPERATION(FatherWavingController, ResponseWaving);
LUMORA_REGISTER_OPERATION(FatherWavingController, OnQuestDone);

}  // namespace game
