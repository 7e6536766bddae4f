/*
 * Keeps one pooled icon per registered target and switches it on or off by the target's answer in
 * LateUpdate. Targets add and remove themselves, and entries whose target or icon has died are
 * swept out before each round. The single info panel is separate from that list: it is filled,
 * placed and shown on request, and its watering deadline can be moved while it is up.
 */
#include "game/gameplay/interact/interact_items/plant/PlantingIndicatorManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/plant/PlantInfoIndicator.h"
#include "game/gameplay/interact/interact_items/plant/PlantingIndicator.h"
#include "game/gameplay/interact/interact_items/plant/PlantingIndicatorTarget.h"

namespace game {

void PlantingIndicatorManager::Awake() {
    LMSingletonDestroy<PlantingIndicatorManager>::Awake();
    // The panel stays hidden until ShowPlantInfo is called.
    if (plantInfoIndicator) plantInfoIndicator->gameObject()->SetActive(false);
}

PlantingIndicatorManager::Entry* PlantingIndicatorManager::Find(PlantingIndicatorTarget* target) {
    // An entry whose icon has died does not count as found, so its target can be given a new one.
    for (Entry& entry : _map)
        if (entry.target.get() == target && entry.icon) return &entry;
    return nullptr;
}

PlantingIndicator* PlantingIndicatorManager::IndicatorOf(PlantingIndicatorTarget* target) const {
    for (const Entry& entry : _map)
        if (entry.target.get() == target) return entry.icon.get();
    return nullptr;
}

void PlantingIndicatorManager::AddIndicator(PlantingIndicatorTarget* target,
                                            engine::GameObject* iconTemplate) {
    if (!target || !iconTemplate || Find(target)) return;
    // Find has ruled out a live icon, so whatever is left for this target is stale. Removing it
    // keeps the list to one entry per target.
    std::erase_if(_map, [target](const Entry& e) { return e.target.get() == target; });
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(iconTemplate, transform());
    auto* icon = copy ? copy->GetComponent<PlantingIndicator>() : nullptr;
    if (!icon) {
        // A template without the PlantingIndicator component is no use as an icon, so its copy
        // goes straight back to the pool.
        if (copy) engine::ObjectPool::Get().Despawn(copy);
        return;
    }
    // Starting hidden makes the first yes in LateUpdate count as an appearance, which is when the
    // icon gets its position.
    SetPlantingIndicatorVisible(icon, false);
    _map.push_back({target, icon});
}

void PlantingIndicatorManager::RemoveIndicator(PlantingIndicatorTarget* target) {
    Entry* entry = Find(target);
    if (!entry) return;
    // Read before the erase, which leaves entry dangling.
    engine::GameObject* icon = entry->icon->gameObject();
    std::erase_if(_map, [target](const Entry& e) { return e.target.get() == target; });
    engine::ObjectPool::Get().Despawn(icon);
}

bool PlantingIndicatorManager::CheckPlantingIndicatorVisible(PlantingIndicator* icon) {
    return icon && icon->gameObject()->activeSelf();
}

void PlantingIndicatorManager::SetPlantingIndicatorVisible(PlantingIndicator* icon, bool visible) {
    if (icon) icon->gameObject()->SetActive(visible);
}

void PlantingIndicatorManager::LateUpdate() {
    std::erase_if(_map, [](const Entry& e) { return !e.target || !e.icon; });
    // CheckVisible runs wired listeners that may add or remove entries. Walking by index and
    // rereading the size copes with a vector that changes meanwhile, where iterators would be
    // invalidated.
    for (std::size_t i = 0; i < _map.size(); ++i) {
        PlantingIndicatorTarget* target = _map[i].target.get();
        PlantingIndicator* icon = _map[i].icon.get();
        if (!target || !icon) continue;
        if (target->CheckVisible()) {
            if (!CheckPlantingIndicatorVisible(icon)) {
                SetPlantingIndicatorVisible(icon, true);
                // Placed only on appearing, so an icon that is already up does not follow a moving
                // target.
                icon->transform()->SetPosition(target->transform()->position());
            }
            icon->Tick();
        } else if (CheckPlantingIndicatorVisible(icon)) {
            SetPlantingIndicatorVisible(icon, false);
        }
    }
}

void PlantingIndicatorManager::ShowPlantInfo(const Plant::Info& info, engine::Transform* point) {
    if (!plantInfoIndicator) return;
    // Both deadlines are a start plus minutes: planted at 12:00 with a totalGrowTime of 30, the
    // plant is grown at 12:30.
    plantInfoIndicator->Show(std::string(engine::NameOf(info.plantType)),
                             info.plantTime.AddMinutes(info.totalGrowTime),
                             info.lastWaterTime.AddMinutes(info.waterCdTime));
    if (point) plantInfoIndicator->transform()->SetPosition(point->position());
    // Activated last, so the panel comes up with its new name, deadlines and position already in
    // place.
    plantInfoIndicator->gameObject()->SetActive(true);
}

void PlantingIndicatorManager::HidePlantInfo() {
    if (plantInfoIndicator) plantInfoIndicator->gameObject()->SetActive(false);
}

void PlantingIndicatorManager::UpdateLastWaterTime(engine::DateTime lastWaterTime,
                                                   float cooldownMinutes) {
    // Only the stored deadline changes; the panel's next Update brings the text and the visibility
    // into line.
    if (plantInfoIndicator)
        plantInfoIndicator->SetWaterCdTime(lastWaterTime.AddMinutes(cooldownMinutes));
}

void PlantingIndicatorManager::Reflect(engine::Fields& f) {
    f("plantInfoIndicator", plantInfoIndicator);
}

LUMORA_REGISTER_COMPONENT(PlantingIndicatorManager);

}  // namespace game
