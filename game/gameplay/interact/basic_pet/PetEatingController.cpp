/*
 * Runs hunger as a cycle: satiety drains in Update, GoToEat sends the pet walking, its arrival
 * callback calls Eating, and Eating starts EatingRoutine, which waits for food, plays the meal and
 * refills satiety. Init has to hand over the bowl first, since without one Update drains nothing
 * and GoToEat stops with an error. Once drained, satiety stays at or below zero through the walk
 * and the wait, so IsHungry holds until the meal ends.
 */
#include "game/gameplay/interact/basic_pet/PetEatingController.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PetAnimation.h"
#include "game/gameplay/interact/basic_pet/BasicPet.h"
#include "game/gameplay/interact/human/MindBubble.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/utilities/Yielders.h"

namespace game {

void PetEatingController::Init(PetBowl* bowl) {
    _petBowl = bowl;
    ResetSatiety();
}

void PetEatingController::ResetSatiety() {
    _satiety = MaxSatiety;
    _hungerRate = engine::Random::Range(minHungerRate, maxHungerRate);
}

PetBowl* PetEatingController::Bowl() const {
    return _petBowl.get();
}

void PetEatingController::Update() {
    if (!_petBowl) return;
    // At the default rates a full 100 lasts between 100 / 2 = 50 and 100 / 1 = 100 seconds. The
    // last step may land a little below zero, so hunger is tested with <= 0.
    if (_satiety > 0) _satiety -= _hungerRate * engine::Time::deltaTime();
}

void PetEatingController::GoToEat() {
    PetBowl* bowl = _petBowl.get();
    BasicPet* owner = pet.get();
    if (!bowl || !owner) {
        engine::Log::Error("PetEatingController: a pet without a bowl cannot go to eat");
        return;
    }
    if (CharacterAnimationBase* anim = owner->NpcAnimation()) anim->EndAction();
    engine::Transform* stand = bowl->StandPoint();
    const engine::Vector3 target = stand ? stand->position() : bowl->transform()->position();
    // The walk can outlast this component, so the callback holds a Ref and looks it up on arrival
    // instead of using a bare this.
    engine::Ref<PetEatingController> self(this);
    if (LMNavMeshAgent* agent = owner->LMAgent()) {
        agent->GoTo(target, [self] {
            if (PetEatingController* c = self.get()) c->Eating();
        });
    }
    SetColliderEnabled(false);
    ShowBubble(true);
    if (!bowl->IsFilled() && fillFoodQuest) {
        if (QuestManager* quests = QuestManager::Instance()) quests->AddQuest(fillFoodQuest.get());
    }
}

void PetEatingController::Eating() {
    BasicPet* owner = pet.get();
    PetBowl* bowl = _petBowl.get();
    if (owner && bowl) {
        if (LMNavMeshAgent* agent = owner->LMAgent()) agent->LookAt(bowl->transform());
    }
    // A second arrival restarts the meal; two routines running together would each clear the bowl
    // and raise onEat.
    StopAllRoutines();
    _eatingCrt = StartRoutine(EatingRoutine());
}

engine::Routine PetEatingController::EatingRoutine() {
    PetBowl* bowl = _petBowl.get();
    BasicPet* owner = pet.get();
    CharacterAnimationBase* anim = owner ? owner->NpcAnimation() : nullptr;
    if (bowl && !bowl->IsFilled()) {
        if (anim && waitForFoodAnim.get()) anim->Action(waitForFoodAnim, false);
        co_await engine::WaitUntil([this] {
            // Looked up again at each check, so a bowl destroyed during the wait ends it instead
            // of holding the pet there for ever.
            PetBowl* b = _petBowl.get();
            return !b || b->IsFilled();
        });
    }
    ShowBubble(false);
    if (anim && eatingAnim.get()) anim->Action(eatingAnim, false);
    co_await Yielders::Get(kEatingSeconds);
    // The handle is cleared and satiety refilled before onEat, so its listeners find IsEating and
    // IsHungry both false.
    _eatingCrt = {};
    ResetSatiety();
    if (anim) anim->EndAction();
    if (PetBowl* b = _petBowl.get()) b->GetCleared({});
    SetColliderEnabled(true);
    onEat.Invoke();
}

void PetEatingController::ShowBubble(bool shown) {
    MindBubble* bubble = mindBubble.get();
    if (!bubble) return;
    if (shown) bubble->SetIcon(foodSprite);
    bubble->gameObject()->SetActive(shown);
}

void PetEatingController::SetColliderEnabled(bool enabled) {
    if (engine::Collider* c = col.get()) c->SetEnabled(enabled);
}

void PetEatingController::Reflect(engine::Fields& f) {
    f("minHungerRate", minHungerRate)("maxHungerRate", maxHungerRate)("pet", pet)("col", col)(
        "mindBubble", mindBubble)("foodSprite", foodSprite)("eatingAnim", eatingAnim)(
        "waitForFoodAnim", waitForFoodAnim)("fillFoodQuest", fillFoodQuest)("onEat", onEat);
}

LUMORA_REGISTER_COMPONENT(PetEatingController);
LUMORA_REGISTER_OPERATION(PetEatingController, ResetSatiety);

}  // namespace game
