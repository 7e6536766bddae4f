// The pet-house pet's nature calls: after enough meals it needs the toilet once the drawn delay
// has passed, pees (a urine stain) or defecates (a poop) where it stands, and does so the drawn
// toilet count plus one times, each after its own delay; then it waits for further meals.
#pragma once

#include "engine/animation/ClipCue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class BasicPet;
class Stain;

class PetToiletController : public LMBehaviour {
public:
    engine::Ref<BasicPet> pet;
    // Meals before the first relief; at least one counts, so 0 does not make the pet relieve
    // itself for ever.
    int minEatCount = 2;
    // Further reliefs after the first, drawn in [min, max).
    int minToiletCount = 0;
    int maxToiletCount = 2;
    // Seconds before each relief, drawn in [min, max].
    float minDelay = 5;
    float maxDelay = 10;
    engine::Ref<Stain> peeStainPrefab;
    engine::Ref<engine::GameObject> poopPrefab;
    engine::Ref<engine::Transform> peePoint;
    engine::Ref<engine::Transform> defecatePoint;
    engine::ClipCue peeAnim;
    engine::ClipCue defecateAnim;

    bool IsAnsweringNatureCall() const { return _isAnswering; }
    bool NeedToilet() const;
    int EatCount() const { return _eatCount; }
    int ToiletCount() const { return _toiletCount; }
    float Delay() const { return _delay; }

    // Wired to the eating controller's onEat: counts the meal and draws the count and delay.
    void OnPetEat();
    void CalculateToiletCount();
    void CalculateToiletDelay();
    // Pees or defecates, even odds (the graph's nature-call node).
    void AnswerNatureCall();
    // Each ignored while already answering.
    void Pee();
    void Defecate();
    void OnStartAnswerNatureCall();
    void OnEndAnswerNatureCall();

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Relief(const engine::ClipCue* clip, const engine::GameObject* result,
                           engine::Transform* point);

    int _eatCount = 0;
    int _toiletCount = 0;
    float _timeSinceLastToiletCheck = 0;
    float _delay = 0;
    bool _isAnswering = false;
};

}  // namespace game
