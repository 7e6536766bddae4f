/*
 * Keeps the list of plants still to be watered while a quest runs. The start handler rebuilds the
 * list from the authored plants, the step handlers switch the markers of whatever is still listed,
 * and HandlePlantGetWater strikes plants off until the last one completes the step. The list holds
 * raw pointers, so the start handler must run before the others and the listed plants must stay
 * alive while they are in it.
 */
#include "game/gameplay/interact/interact_items/watering_tree/OldPlantArea.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game::old {

void PlantArea::HandleQuestWateringStart() {
    _targetPlants.clear();
    for (const auto& plant : plants) {
        auto* target = plant ? plant->GetComponent<ICanBeWater>() : nullptr;
        // A plant authored twice must be listed once: a second entry would survive the first
        // watering and keep the step open.
        if (target &&
            std::find(_targetPlants.begin(), _targetPlants.end(), target) == _targetPlants.end())
            _targetPlants.push_back(target);
    }
}

void PlantArea::HandleQuestWateringStepWaterStart() {
    // The marker is a separate interface, so the cast goes across to it; a plant without one is
    // skipped but still has to be watered.
    for (ICanBeWater* target : _targetPlants)
        if (auto* marked = dynamic_cast<IIndicatable*>(target)) marked->ShowIndicator();
}

void PlantArea::HandleQuestWateringStepWaterReset() {
    for (ICanBeWater* target : _targetPlants)
        if (auto* marked = dynamic_cast<IIndicatable*>(target)) marked->HideIndicator();
}

void PlantArea::HandlePlantGetWater(ICanBeWater* target) {
    const auto found = std::find(_targetPlants.begin(), _targetPlants.end(), target);
    // A plant that is not listed, or was already watered, stops here. With three plants the list
    // shrinks 3, 2, 1, 0 and only the third distinct plant reaches Done.
    if (found == _targetPlants.end()) return;
    _targetPlants.erase(found);
    if (_targetPlants.empty() && getWaterStep) getWaterStep->Done();
    // The plant has left the list, so the reset handler no longer reaches it; its marker has to be
    // hidden here.
    if (auto* marked = dynamic_cast<IIndicatable*>(target)) marked->HideIndicator();
}

void PlantArea::Reflect(engine::Fields& f) {
    f("plants", plants)("getWaterStep", getWaterStep);
}

}  // namespace game::old

namespace {
// Its own name in content: the garden bed's PlantArea has the short name.
[[maybe_unused]] const bool registeredOldPlantArea =
    engine::TypeRegistry::Get().RegisterComponent<game::old::PlantArea>("OldPlantArea");

template <auto Method>
bool AddAreaOperation(const char* name) {
    return engine::TypeRegistry::Get().AddOperation(
        engine::detail::MakeOperation<Method, game::old::PlantArea>("OldPlantArea", name));
}

using Area = game::old::PlantArea;
// The chain stops at the first registration that returns false, and the ones after it are then not
// attempted.
[[maybe_unused]] const bool registeredOps =
    AddAreaOperation<&Area::HandleQuestWateringStart>("HandleQuestWateringStart") &&
    AddAreaOperation<&Area::HandleQuestWateringStepWaterStart>(
        "HandleQuestWateringStepWaterStart") &&
    AddAreaOperation<&Area::HandleQuestWateringStepWaterReset>(
        "HandleQuestWateringStepWaterReset") &&
    AddAreaOperation<&Area::HandleQuestWateringComplete>("HandleQuestWateringComplete");
}  // namespace
