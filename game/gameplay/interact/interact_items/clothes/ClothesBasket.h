// The laundry basket: carried in both hands between the machines and the wardrobe. The laundry
// quest's start fills it with the day's dirty load; its visual shows whether the load is clean.
#pragma once

#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/interact/interact_items/clothes/DailyClothesData.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class ClothesBasket : public BasePickableItem, public IClothesContainer {
public:
    engine::AssetRef<QuestStepConfig> pickClothesBasketStep;
    engine::Ref<engine::GameObject> clothesCleanVisual;
    engine::Ref<engine::GameObject> clothesDirtyVisual;

    // Bound to the laundry quest's start: a new load, dirty and dry.
    void OnQuestStart();

    // IClothesContainer
    DailyClothesData* InsideDailyClothesData() override;
    void SetInsideDailyClothesData(DailyClothesData* value) override {
        _inside = CopyOfLoad(value);
    }
    bool IsClothesInside() override { return _inside.has_value(); }
    // Stores a copy of the load (none empties it) and shows it.
    void AssignClothes(DailyClothesData* dailyClothesData) override;

    // IPickable
    game::CarryType CarryType() override { return game::CarryType::TwoHand; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    void UpdateVisuals();

    std::optional<DailyClothesData> _inside;
};

}  // namespace game
