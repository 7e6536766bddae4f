/*
 * Puts the sister to sleep in place and wakes her through quest operations. Both start paths end
 * in RunInstant instead of the walking start its sibling activities use, and PerformInstant then
 * sets the clip and the effect. WakeUp undoes this in steps and reports through onWokeUp once the
 * wake clip has called back, while AwakeInstant changes only the looks.
 */
#include "game/gameplay/interact/human/sister/SisterSleepController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/utils/Utils.h"

namespace game {

void SisterSleepController::Reflect(engine::Fields& f) {
    SisterInteractController::Reflect(f);
    f("wakeUpQuestStep", wakeUpQuestStep)("onWokeUp", onWokeUp)("sleepEffect", sleepEffect);
}

NpcActionPoint* SisterSleepController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->SisterSleepPoint.get() : nullptr;
}

void SisterSleepController::OnStartAction() {
    SisterInteractController::OnStartAction();
    SetSleep();
}

void SisterSleepController::SetSleep() {
    RunInstant();
}

void SisterSleepController::PerformInstant() {
    if (Sister* s = sister(); s && s->Animation) s->Animation->Sleep();
    if (engine::GameObject* effect = sleepEffect.get()) effect->SetActive(true);
}

void SisterSleepController::OnQuestStart() {
    OnStartAction();
    // A sleeping sister started by the quest can be interacted with; WakeUp switches the collider
    // off again. A plain OnStartAction leaves it alone.
    SetActiveInteractableCollider(true);
}

void SisterSleepController::WakeUp() {
    if (engine::GameObject* effect = sleepEffect.get()) effect->SetActive(false);
    // The quest step is done before the wake clip starts, so whatever must wait until she is up
    // belongs on onWokeUp.
    if (wakeUpQuestStep) wakeUpQuestStep->Done();
    SetActiveInteractableCollider(false);
    Sister* s = sister();
    // With no sister or animation there is no clip to wait for, so the event is raised at once and
    // its listeners are not left hanging.
    if (!s || !s->Animation) {
        onWokeUp.Invoke();
        return;
    }
    // The callback comes later, when this controller or the sister may be gone, so it holds a Ref
    // and looks both up again.
    engine::Ref<SisterSleepController> self(this);
    s->Animation->WakeUp([self] {
        SisterSleepController* controller = self.get();
        if (!controller) return;
        if (Sister* sister = controller->sister(); sister && sister->Animation)
            sister->Animation->BedIdle();
        controller->onWokeUp.Invoke();
    });
}

// Leaves the quest step, the collider and onWokeUp untouched, unlike WakeUp.
void SisterSleepController::AwakeInstant() {
    if (engine::GameObject* effect = sleepEffect.get()) effect->SetActive(false);
    if (Sister* s = sister(); s && s->Animation) s->Animation->EyeAwake();
}

void SisterSleepController::LogSisterSleepStatusAtThisLevel() {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!gm) return;
    Utils::TryAdd(gm->data.user.sisterSleepTrackedList, gm->data.userLevelData.Level());
}

LUMORA_REGISTER_COMPONENT(SisterSleepController);
LUMORA_REGISTER_OPERATION(SisterSleepController, OnQuestStart);
LUMORA_REGISTER_OPERATION(SisterSleepController, WakeUp);
LUMORA_REGISTER_OPERATION(SisterSleepController, AwakeInstant);
LUMORA_REGISTER_OPERATION(SisterSleepController, LogSisterSleepStatusAtThisLevel);
LUMORA_REGISTER_OPERATION(SisterSleepController, OnStartAction);

}  // namespace game
