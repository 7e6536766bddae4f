/*
 * Connects a waterable tree to its quest area, and a carried sprayer to its pick step. A watered
 * tree reports itself to the area, which decides whether that counts and drives the tree's marker
 * through ShowIndicator and HideIndicator. The sprayer completes its step on Pick and takes it
 * back on Unpick, and its water source follows the same two calls.
 */
#include "game/gameplay/interact/interact_items/watering_tree/Tree.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/watering_tree/OldPlantArea.h"
#include "game/gameplay/interact/interact_items/watering_tree/WaterSprayer.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"

namespace game {

void Tree::GetWater() {
    if (old::PlantArea* area = old::PlantArea::IfAny()) area->HandlePlantGetWater(this);
}

// The amount is ignored: one call of any size counts as a full watering.
void Tree::GetWater(float) {
    GetWater();
}

bool Tree::CanInteract(InteractData* interactData) {
    // Empty hands give a null item, which the cast passes on as null, so the answer is false just
    // as for a different item.
    return interactData && dynamic_cast<WaterSprayer*>(interactData->CarryingItem());
}

void Tree::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void Tree::ShowIndicator() {
    if (!indicator) return;
    indicator->SetStepConfig(getWaterStep.get());
    indicator->SetIndicator(true);
}

void Tree::HideIndicator() {
    if (indicator) indicator->SetIndicator(false);
}

void Tree::Reflect(engine::Fields& f) {
    f("highlight", highlight)("getWaterStep", getWaterStep)("indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(Tree);
// GetWater is overloaded, so the signature is needed to pick the version that takes a float.
LUMORA_REGISTER_OPERATION_OF(Tree, GetWater, void(float));

void WaterSprayer::Start() {
    // Brings the authored state of the water source in line with the hand before the first Pick or
    // Unpick.
    if (waterSource) waterSource->SetActive(IsInHand());
}

void WaterSprayer::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (waterSource) waterSource->SetActive(true);
    if (pickWaterSprayerStep) pickWaterSprayerStep->Done();
}

void WaterSprayer::Unpick() {
    BasePickableItem::Unpick();
    if (waterSource) waterSource->SetActive(false);
    if (pickWaterSprayerStep) pickWaterSprayerStep->ResetStep();
}

void WaterSprayer::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickWaterSprayerStep", pickWaterSprayerStep)("waterSource", waterSource);
}

LUMORA_REGISTER_COMPONENT(WaterSprayer);

}  // namespace game
