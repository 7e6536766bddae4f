/*
 * Keeps the saved records of a garden bed in step with its slots. Start hooks into the slots'
 * events and then calls Restore, which puts the saved plants back. From then on planting, growing
 * to the last stage, harvesting and watering each arrive as a callback that finds the slot's
 * record through its index and key. Records live in the shared saved data and are changed in
 * place, so the pointers returned here are good only until the map changes.
 */
#include "game/gameplay/interact/interact_items/plant/PlantArea.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/gameplay/interact/interact_items/plant/Plant.h"
#include "game/gameplay/interact/interact_items/plant/PlantSlot.h"

namespace game {

namespace {

// The whole text must be a number: "12a", an empty part or a value too large for int gives 0. A
// minus sign is accepted, so callers must check the range.
int ParseOrZero(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

GameData* Saved() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data : nullptr;
}

}  // namespace

void PlantArea::Dimension::Reflect(engine::Fields& f) {
    f("x", x)("y", y);
}

// With 4 slots per row, index 6 becomes "1_2", and GetSlotIndex turns that back into 1 * 4 + 2 =
// 6. Saved keys depend on the width: changing it moves the plants of existing saves to other
// slots.
std::string PlantArea::GetSlotKey(int index) const {
    return std::to_string(index / Width()) + "_" + std::to_string(index % Width());
}

std::pair<int, int> PlantArea::GetSlotIndices(const std::string& key) {
    const std::size_t cut = key.find('_');
    if (cut == std::string::npos) return {0, 0};
    std::string second = key.substr(cut + 1);
    // Only the first two parts count.
    if (const std::size_t more = second.find('_'); more != std::string::npos)
        second = second.substr(0, more);
    return {ParseOrZero(key.substr(0, cut)), ParseOrZero(second)};
}

int PlantArea::GetSlotIndex(const std::string& key) const {
    const auto [row, column] = GetSlotIndices(key);
    return row * Width() + column;
}

// A null slot gives -1, so an empty entry in the list is never matched.
int PlantArea::IndexOf(const PlantSlot* slot) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slot && slots[i].get() == slot) return static_cast<int>(i);
    return -1;
}

PlantAreaData* PlantArea::AreaData() const {
    GameData* data = Saved();
    return data ? data->user.plantAreaMap.Find(type) : nullptr;
}

// Null when the slot is not in this bed, when there is no saved data, or when nothing is recorded
// for the slot; the handlers below rely on this one check.
PlantData* PlantArea::RecordOf(const PlantSlot* slot) const {
    const int index = IndexOf(slot);
    PlantAreaData* area = index >= 0 ? AreaData() : nullptr;
    return area ? area->plantMap.Find(GetSlotKey(index)) : nullptr;
}

void PlantArea::Start() {
    for (const auto& slot : slots) {
        if (!slot) continue;
        engine::Ref<PlantArea> self(this);
        slot->RegisterOnPlant([self](PlantSlot* s, Plant* plant, engine::DateTime utc) {
            if (self && plant) self->OnPlant(s, utc, plant->Type());
        });
        slot->RegisterOnGrowMax([self](PlantSlot* s, const std::vector<PlantHatchableData>& p) {
            if (self) self->OnGrowMax(s, p);
        });
        slot->RegisterOnHatch([self](PlantSlot* s, int id) {
            if (self) self->OnHatch(s, id);
        });
        slot->RegisterOnGetWatered([self](PlantSlot* s, float minutes) -> PlantData* {
            return self ? self->OnGetWatered(s, minutes) : nullptr;
        });
    }
    // Restoring comes after the handlers are in place, so that whatever a restored plant reports
    // finds its way to the record.
    Restore();
}

void PlantArea::Restore() {
    PlantAreaData* area = type == PlantAreaType::None ? nullptr : AreaData();
    const PlantConfigGroup* group =
        ConfigManager::HasInstance() ? ConfigManager::Instance()->PlantGroup() : nullptr;
    if (!area || !group) return;
    // A copy: restoring never changes the records, but the loop must not see a map in motion.
    const auto records = area->plantMap;
    for (const auto& [key, record] : records) {
        if (record.type == PlantType::None) continue;
        const int index = GetSlotIndex(key);
        // The bed may have fewer slots than when it was saved; records beyond the end are left
        // alone.
        if (index < 0 || index >= static_cast<int>(slots.size())) continue;
        PlantSlot* slot = slots[static_cast<std::size_t>(index)].get();
        engine::GameObject* prefab = nullptr;
        if (!slot || !group->TryGetPlantPrefab(record.type, prefab)) continue;
        // The plant passed on is the prefab's component, not a live copy.
        if (auto* plant = prefab->GetComponent<Plant>()) slot->SetPlant(plant, record);
    }
}

void PlantArea::OnPlant(PlantSlot* slot, engine::DateTime utc, PlantType plantType) {
    const int index = IndexOf(slot);
    GameData* data = Saved();
    if (index < 0 || !data) return;
    PlantData record;
    record.type = plantType;
    record.plantTime = utc;
    // Indexing creates the bed's entry on the first planting. The fresh record replaces the old
    // one whole, so no products or watering time of an earlier plant carry over.
    data->user.plantAreaMap[type].plantMap[GetSlotKey(index)] = record;
}

void PlantArea::OnGrowMax(PlantSlot* slot, const std::vector<PlantHatchableData>& products) {
    // The rolled list replaces what was there; its ids are what OnHatch later removes by.
    if (PlantData* record = RecordOf(slot)) record->hatchables = products;
}

void PlantArea::OnHatch(PlantSlot* slot, int id) {
    PlantData* record = RecordOf(slot);
    if (!record) return;
    std::erase_if(record->hatchables, [id](const PlantHatchableData& h) { return h.id == id; });
    // With the last product gone the whole record goes too, so the next Restore leaves the slot
    // empty. The record pointer must not be used after this.
    if (record->hatchables.empty()) AreaData()->plantMap.Remove(GetSlotKey(IndexOf(slot)));
}

// Watering speeds growth by making the plant older: planted at 12:00 and watered for 10 minutes,
// it counts as planted at 11:50. The live record is returned so that the plant can copy both
// times.
PlantData* PlantArea::OnGetWatered(PlantSlot* slot, float minutes) {
    PlantData* record = RecordOf(slot);
    if (!record) return nullptr;
    record->plantTime = record->plantTime.AddMinutes(-minutes);
    record->lastWaterTime = engine::DateTime::UtcNow();
    return record;
}

void PlantArea::Reflect(engine::Fields& f) {
    // "type" names the component in content.
    f("plantAreaType", type)("dimension", dimension)("slots", slots);
}

LUMORA_REGISTER_COMPONENT(PlantArea);

}  // namespace game
