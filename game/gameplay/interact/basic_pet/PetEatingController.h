// The pet-house pet's hunger: satiety falls by the hunger rate each second; a hungry pet walks
// to its bowl, asks for the fill-food quest when the bowl is empty, waits there until it is
// filled, eats for 2 s and empties it. A pet without a bowl never gets hungry: it could never eat.
#pragma once

#include "engine/animation/ClipCue.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/RenderAssets.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class BasicPet;
class MindBubble;
class PetBowl;
class QuestConfig;

class PetEatingController : public LMBehaviour {
public:
    static constexpr float MaxSatiety = 100.0f;
    static constexpr float kEatingSeconds = 2.0f;

    // Satiety points lost per second, drawn between the two for each meal.
    float minHungerRate = 1;
    float maxHungerRate = 2;
    engine::Ref<BasicPet> pet;
    // The pet's interaction collider: off while it goes to eat and eats.
    engine::Ref<engine::Collider> col;
    engine::Ref<MindBubble> mindBubble;
    engine::AssetRef<engine::SpriteAsset> foodSprite;
    engine::ClipCue eatingAnim;
    engine::ClipCue waitForFoodAnim;
    engine::AssetRef<QuestConfig> fillFoodQuest;
    engine::Slot<> onEat;

    // The bowl, satiety full and a new hunger rate.
    void Init(PetBowl* bowl);
    void ResetSatiety();
    bool IsHungry() const { return _satiety <= 0; }
    float Satiety() const { return _satiety; }
    float HungerRate() const { return _hungerRate; }
    PetBowl* Bowl() const;
    bool IsEating() const { return static_cast<bool>(_eatingCrt); }

    // Walks the pet to the bowl (the graph's eating node), bubble up, collider off; an empty bowl
    // adds the fill-food quest.
    void GoToEat();
    // On arrival: faces the bowl, waits until it is filled, eats, empties it.
    void Eating();

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine EatingRoutine();
    void ShowBubble(bool shown);
    void SetColliderEnabled(bool enabled);

    float _satiety = MaxSatiety;
    float _hungerRate = 0;
    engine::Ref<PetBowl> _petBowl;
    engine::RoutineHandle _eatingCrt;
};

}  // namespace game
