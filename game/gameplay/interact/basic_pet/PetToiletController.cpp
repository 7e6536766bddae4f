/*
 * Counts meals and turns them into reliefs spaced by random delays. OnPetEat restarts the timer
 * and draws a count and a delay, NeedToilet reports when both the meals and the time suffice, and
 * AnswerNatureCall starts Relief through Pee or Defecate. When the clip has played,
 * OnEndAnswerNatureCall either arms the next relief or resets the meal count, which keeps
 * NeedToilet false until enough new meals come.
 */
#include "game/gameplay/interact/basic_pet/PetToiletController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"
#include "game/gameplay/interact/basic_pet/BasicPet.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/utilities/Yielders.h"

namespace game {

bool PetToiletController::NeedToilet() const {
    return _eatCount >= std::max(minEatCount, 1) && _timeSinceLastToiletCheck >= _delay;
}

void PetToiletController::Update() {
    _timeSinceLastToiletCheck += engine::Time::deltaTime();
}

// With the default minEatCount of 2, the first meal leaves NeedToilet false and the second lets it
// turn true after the delay. A meal eaten between two reliefs restarts the timer and redraws the
// remaining count.
void PetToiletController::OnPetEat() {
    _timeSinceLastToiletCheck = 0;
    ++_eatCount;
    CalculateToiletCount();
    CalculateToiletDelay();
}

void PetToiletController::CalculateToiletCount() {
    _toiletCount = engine::Random::Range(minToiletCount, maxToiletCount);
}

void PetToiletController::CalculateToiletDelay() {
    _delay = engine::Random::Range(minDelay, maxDelay);
}

void PetToiletController::AnswerNatureCall() {
    if (engine::Random::value() < 0.5f)
        Pee();
    else
        Defecate();
}

void PetToiletController::Pee() {
    if (_isAnswering) return;
    const engine::GameObject* stain = peeStainPrefab ? peeStainPrefab->gameObject() : nullptr;
    StartRoutine(Relief(&peeAnim, stain, peePoint.get()));
}

void PetToiletController::Defecate() {
    if (_isAnswering) return;
    StartRoutine(Relief(&defecateAnim, poopPrefab.get(), defecatePoint.get()));
}

engine::Routine PetToiletController::Relief(const engine::ClipCue* clip,
                                            const engine::GameObject* result,
                                            engine::Transform* point) {
    // Marked before the wait, so Pee and Defecate are ignored while the clip plays; NeedToilet can
    // still be true during that time.
    OnStartAnswerNatureCall();
    BasicPet* owner = pet.get();
    CharacterAnimationBase* anim = owner ? owner->NpcAnimation() : nullptr;
    if (anim && clip->get()) anim->Action(*clip, true);
    co_await Yielders::Get(CharacterAnimationBase::PlayLength(*clip));
    // Without a template nothing is left behind, but the relief still counts below.
    if (result) {
        engine::Transform* at = point ? point : Transform();
        engine::GameObject* left =
            engine::Instantiate(result, at->position(), at->rotation(), nullptr);
        left->SetActive(true);
    }
    OnEndAnswerNatureCall();
}

void PetToiletController::OnStartAnswerNatureCall() {
    _isAnswering = true;
}

void PetToiletController::OnEndAnswerNatureCall() {
    _isAnswering = false;
    // Tested before the decrement, hence one relief more than the count: a drawn 1 drops to 0
    // after the first relief, and the second finds 0 and resets the meals.
    if (_toiletCount <= 0) {
        // No more until minEatCount further meals.
        _eatCount = 0;
        return;
    }
    --_toiletCount;
    _timeSinceLastToiletCheck = 0;
    CalculateToiletDelay();
}

void PetToiletController::Reflect(engine::Fields& f) {
    f("pet", pet)("minEatCount", minEatCount)("minToiletCount", minToiletCount)(
        "maxToiletCount", maxToiletCount)("minDelay", minDelay)("maxDelay", maxDelay)(
        "peeStainPrefab", peeStainPrefab)("poopPrefab", poopPrefab)("peePoint", peePoint)(
        "defecatePoint", defecatePoint)("peeAnim", peeAnim)("defecateAnim", defecateAnim);
}

LUMORA_REGISTER_COMPONENT(PetToiletController);
LUMORA_REGISTER_OPERATION(PetToiletController, OnPetEat);
LUMORA_REGISTER_OPERATION(PetToiletController, Pee);
LUMORA_REGISTER_OPERATION(PetToiletController, Defecate);

}  // namespace game
