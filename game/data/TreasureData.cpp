/*
 * Tracks opened chests and found keys as id lists, and held keys as a count per chest kind. The
 * two sides are independent: recording a found key by id does not raise any count, so AddKey has
 * to be called for that.
 */
#include "game/data/TreasureData.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool TreasureData::IsChestOpened(const std::string& id) const {
    return Contains(openedChests, id);
}

void TreasureData::OnChestOpened(const std::string& id) {
    // Saved lists hold each id once.
    if (!IsChestOpened(id)) openedChests.push_back(id);
}

bool TreasureData::IsKeyFound(const std::string& id) const {
    return Contains(foundKeys, id);
}

void TreasureData::OnKeyFound(const std::string& id) {
    if (!IsKeyFound(id)) foundKeys.push_back(id);
}

int TreasureData::GetKeyQuantity(ChestType type) const {
    // Find keeps this query from adding an entry; a missing kind simply counts as 0.
    const int* count = keyQuantityMap.Find(type);
    return count ? *count : 0;
}

void TreasureData::AddKey(ChestType type) {
    // A missing kind is first appended as 0, so its first key gives 1.
    keyQuantityMap[type] += 1;
}

// The subtraction runs in 64 bits and is floored: 2 held less 5 gives -3, stored as 0.
void TreasureData::RemoveKey(ChestType type, int amount) {
    int* count = keyQuantityMap.Find(type);
    if (!count) return;
    *count = static_cast<int>(std::max(0LL, static_cast<long long>(*count) - amount));
}

void TreasureData::VerifyData() {
    for (const auto& type : engine::EnumEntries<ChestType>())
        keyQuantityMap.TryAdd(type.value, 0);
}

}  // namespace game
