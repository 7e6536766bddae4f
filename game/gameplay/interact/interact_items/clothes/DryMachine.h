// The dryer: takes a clean, wet load from the carried basket, dries it for the process time while
// its gauge fills, and gives the dry load back into an empty carried basket.
#pragma once

#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Outline.h"
#include "engine/ui/Image.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/clothes/DailyClothesData.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class DryMachine : public engine::Behaviour, public IInteractable, public IClothesContainer {
public:
    engine::Ref<engine::Outline> highlightEffect;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Image> fill;
    float processTime = 2;
    engine::AssetRef<QuestStepConfig> bringClothesToDryMachine;
    engine::AssetRef<QuestStepConfig> waitForDrying;
    engine::AssetRef<QuestStepConfig> takeOutClothes;

    bool IsDrying() const { return _progress.Running(); }
    // The interaction last asked about or used.
    InteractData* LastInteractData() const { return _interactData; }

    // Empties the machine; a drying under way stops unfinished.
    void ClearInsideClothes();

    // IClothesContainer: the machine only stores what it is given.
    DailyClothesData* InsideDailyClothesData() override;
    void SetInsideDailyClothesData(DailyClothesData* value) override {
        _inside = CopyOfLoad(value);
    }
    bool IsClothesInside() override { return _inside.has_value(); }
    void AssignClothes(DailyClothesData* dailyClothesData) override;

    // IInteractable: a carried basket it can take a load from or give one back to.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    bool CanTakeIn(IClothesContainer& carried);
    // Only into an empty container: a load it holds is never overwritten.
    bool CanGiveBack(IClothesContainer& carried);
    engine::Routine Drying();
    void StopDrying();
    void ShowFill(float amount);

    std::optional<DailyClothesData> _inside;
    InteractData* _interactData = nullptr;
    CookingProgress _progress;
    engine::RoutineHandle _drying;
};

}  // namespace game
