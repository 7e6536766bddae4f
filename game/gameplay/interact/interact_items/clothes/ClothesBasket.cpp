/*
 * Holds an optional copy of a laundry load and keeps two visuals in line with it. Loads arrive
 * through AssignClothes, from the quest's start or from another container, and it refreshes the
 * visuals after storing.
 */
#include "game/gameplay/interact/interact_items/clothes/ClothesBasket.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ClothesBasket::Start() {
    UpdateVisuals();
}

void ClothesBasket::OnQuestStart() {
    DailyClothesData load;
    // A local is enough here, since AssignClothes stores a copy.
    AssignClothes(&load);
}

DailyClothesData* ClothesBasket::InsideDailyClothesData() {
    return _inside ? &*_inside : nullptr;
}

void ClothesBasket::AssignClothes(DailyClothesData* dailyClothesData) {
    _inside = CopyOfLoad(dailyClothesData);
    UpdateVisuals();
}

void ClothesBasket::UpdateVisuals() {
    // At most one visual shows: the clean or the dirty one for a load, neither for an empty
    // basket.
    const bool clean = _inside && _inside->IsClean;
    if (clothesCleanVisual) clothesCleanVisual->SetActive(_inside && clean);
    if (clothesDirtyVisual) clothesDirtyVisual->SetActive(_inside && !clean);
}

void ClothesBasket::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (QuestStepConfig* step = pickClothesBasketStep.get()) step->Done();
}

void ClothesBasket::Unpick() {
    BasePickableItem::Unpick();
    // Putting the basket down takes the step back, so it counts as done only while the basket is
    // carried.
    if (QuestStepConfig* step = pickClothesBasketStep.get()) step->ResetStep();
}

void ClothesBasket::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickClothesBasketStep", pickClothesBasketStep)("clothesCleanVisual", clothesCleanVisual)(
        "clothesDirtyVisual", clothesDirtyVisual);
}

LUMORA_REGISTER_COMPONENT(ClothesBasket);
LUMORA_REGISTER_OPERATION(ClothesBasket, OnQuestStart);

}  // namespace game
