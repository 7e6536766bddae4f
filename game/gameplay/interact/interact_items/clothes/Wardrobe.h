// The wardrobe: the clean, dry load goes in from the carried basket. The baby's outfit change
// happens here too, through authored events, with its own camera.
#pragma once

#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/clothes/DailyClothesData.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class Wardrobe : public engine::Behaviour, public IInteractable, public IClothesContainer {
public:
    engine::Ref<engine::Outline> highlightEffect;
    engine::AssetRef<QuestStepConfig> putClothesIntoWardrobe;
    engine::Ref<engine::VirtualCamera> changeClothesCam;

    // The interaction last asked about or used.
    InteractData* LastInteractData() const { return _interactData; }

    void ClearInsideClothes() { _inside.reset(); }
    // Bound to the laundry quest's start.
    void OnQuestLaundryStart() { ClearInsideClothes(); }

    // Bound to authored events: the outfit change's camera, and back to the player's.
    void TriggerChangeClothes();
    void EndChangeClothes();

    // IClothesContainer: the wardrobe only stores what it is given.
    DailyClothesData* InsideDailyClothesData() override;
    void SetInsideDailyClothesData(DailyClothesData* value) override {
        _inside = CopyOfLoad(value);
    }
    bool IsClothesInside() override { return _inside.has_value(); }
    void AssignClothes(DailyClothesData* dailyClothesData) override;

    // IInteractable: empty hands, or a carried basket whose load it can take.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    bool CanTakeIn(IClothesContainer& carried);

    std::optional<DailyClothesData> _inside;
    InteractData* _interactData = nullptr;
};

}  // namespace game
