// The washing machine: takes a dirty load from the carried basket, washes it for the process time
// with a progress bar and its laundry sound, and gives the clean load back into an empty carried
// basket. Washing leaves the load clean and wet, for the dryer.
#pragma once

#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Outline.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/clothes/DailyClothesData.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class WashingMachine : public engine::Behaviour, public IInteractable, public IClothesContainer {
public:
    engine::Ref<engine::Outline> highlightEffect;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Slider> slider;
    float processTime = 2;
    engine::Ref<InteractSoundBase> laundrySound;
    engine::AssetRef<QuestStepConfig> bringDirtyClothesToWashingMachine;
    engine::AssetRef<QuestStepConfig> waitForWashing;
    engine::AssetRef<QuestStepConfig> takeOutCleanClothes;

    bool IsWashing() const { return _progress.Running(); }
    // The interaction last asked about or used.
    InteractData* LastInteractData() const { return _interactData; }

    // Empties the machine; a wash under way stops unfinished.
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
    engine::Routine Washing();
    void StopWashing();

    std::optional<DailyClothesData> _inside;
    InteractData* _interactData = nullptr;
    CookingProgress _progress;
    engine::RoutineHandle _washing;
};

}  // namespace game
