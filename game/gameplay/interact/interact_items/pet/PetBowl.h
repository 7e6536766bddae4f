// A pet's bowl. The matching bag of pet food fills an empty bowl (the food rises in with its
// fill effect); a pet that has eaten empties it. A bowl that allows it also takes a harvested
// product thrown in, paid like a sale, which leaves the food as it was.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class IndicatorTarget;
class PetSupplyContainer;

class PetBowl : public engine::Behaviour, public IFillable, public IGraphPetBowl {
public:
    static constexpr const char* kFeedPlacement = "PlantingFeed";
    static constexpr float kInsertTime = 0.3f;

    PetType targetPetType = PetType::None;
    engine::Ref<engine::Transform> contentContainer;
    engine::Ref<engine::Transform> standPoint;
    engine::Ref<engine::Outline> highlight;
    bool canReceivePlantProduct = false;
    // The jump height of a thrown-in product.
    float vegetableInsertPower = 1;
    engine::AssetRef<QuestStepConfig> fillFoodStep;
    engine::Ref<IndicatorTarget> indicator;
    // Raised each time food has fully risen in, whoever the bowl's pet is: the pet-house dog's
    // fill-the-bowl quest is no feed quest of the owned pets, so its step is wired here.
    engine::Slot<> onFilled;

    // IGraphPetBowl: true once the food has fully risen in, until the bowl is emptied.
    bool IsFilled() const override { return _isFilled; }
    engine::Transform* StandPoint() const override { return standPoint.get(); }

    // A copy of the food template `content` goes into the bowl and rises in; then IsFilled,
    // onComplete, and the fill step done when this is the feed quest's pet.
    void GetFilled(IContainable* content, Callback onComplete) override;
    // The food sinks away, then the bowl is empty and onComplete runs (at once when empty).
    void GetCleared(Callback onComplete) override;
    // Empty at once.
    void GetClearedInstant();
    // No food in the bowl (neither filling nor filled).
    bool CheckEmpty() const { return !_activeObject; }
    // The food in the bowl, else null.
    IContainable* ActiveContainable() const;

    void TryShowIndicatorForFillStep();
    void ShowIndicator(QuestStepConfig* step);
    void HideIndicator();

    // A product when this bowl takes them; or this bowl's food bag while the bowl is empty.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void OnFillComplete(const engine::GameObject* food, const Callback& callback);
    void OnClearComplete(const engine::GameObject* food, const Callback& callback);
    void ForgetFood();
    void FeedProduct(InteractData* interactData);
    static PetSupplyContainer* CarriedBag(InteractData* interactData);

    bool _isFilled = false;
    engine::Ref<engine::GameObject> _activeObject;
};

}  // namespace game
