// An owned pet's bed. It unboxes the delivered box of its pet's kind (the pet is shown lying on
// it) and, when the clean quest picks its pet, is soiled with its stains, which the player
// cleans one by one; the last one marks the clean step. It starts clean.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class CleanPetBedController;
class IndicatorTarget;
class PetPackage;
class Stain;

class PetBed : public engine::Behaviour, public IInteractable, public IGraphPetBed {
public:
    engine::Ref<engine::Transform> waitPoint;
    engine::Ref<engine::Transform> liePoint;
    PetType targetPetType = PetType::None;
    std::vector<engine::Ref<Stain>> stains;
    engine::Ref<engine::Outline> highlight;
    engine::AssetRef<QuestStepConfig> cleanStep;
    engine::AssetRef<QuestStepConfig> unboxPetPackageStep;
    engine::Ref<IndicatorTarget> indicator;

    // IGraphPetBed
    bool IsClean() const override { return _activeStainCount <= 0; }
    engine::Transform* LiePoint() const override { return liePoint.get(); }
    engine::Transform* WaitPoint() const override { return waitPoint.get(); }
    int ActiveStainCount() const { return _activeStainCount; }

    // The clean quest's start: soiled when this bed's pet is the quest's.
    void HandleQuestCleanStart();
    // Every stain of the list shown, dirty again.
    void GetStained();
    // A shown stain of the list was cleaned: hidden and counted off; the last marks the step.
    void HandleStainCleaned(Stain* stain);
    void GetCleanedAll();
    void TryShowIndicatorForCleanStep();
    void TryShowIndicatorForPurchasePetQuest();
    void ShowIndicator(QuestStepConfig* step);
    void HideIndicator();

    // Only with the box of this bed's pet in the hands.
    bool CanInteract(InteractData* interactData) override;
    // The box is destroyed and the pet lies on the bed.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    static PetPackage* CarriedBox(InteractData* interactData);
    bool InList(const Stain* stain) const;
    void TryFinishCleanQuestStep();

    int _activeStainCount = 0;
    engine::Ref<game::CleanPetBedController> _listening;
};

}  // namespace game
