/*
 * Works on the player's unlock lists and outfit records. Skins and pets are plain id lists
 * searched from the front, so each unlock looks for the id before appending it. Worn outfits sit
 * two levels deep, by character and then by slot, and neither the setter nor the getter creates a
 * missing character record.
 */
#include "game/data/InventoryData.h"

#include <algorithm>

namespace game {

bool InventoryData::IsSkinUnlocked(const std::string& id) const {
    return std::find(unlockedSkins.begin(), unlockedSkins.end(), id) != unlockedSkins.end();
}

void InventoryData::UnlockSkin(const std::string& id) {
    // Saved lists hold each id once.
    if (!IsSkinUnlocked(id)) unlockedSkins.push_back(id);
}

void InventoryData::SetCurrentSkin(CharacterId character, SkinType type,
                                   const std::string& skinId) {
    // Find rather than operator[], which would append an empty record for an unknown character.
    CharacterSkinData* record = characterSkinDataMap.Find(character);
    if (!record) return;
    record->currentSkinMap[type] = skinId;
}

bool InventoryData::TryGetCurrentSkinOfCharacter(CharacterId character, SkinType type,
                                                 std::string& id) const {
    // Cleared first, so both early returns leave "" instead of the caller's old text.
    id.clear();
    const CharacterSkinData* record = characterSkinDataMap.Find(character);
    if (!record) return false;
    const std::string* worn = record->currentSkinMap.Find(type);
    if (!worn) return false;
    id = *worn;
    return true;
}

bool InventoryData::IsPetUnlocked(const std::string& id) const {
    return std::find(unlockedPets.begin(), unlockedPets.end(), id) != unlockedPets.end();
}

void InventoryData::UnlockPet(const std::string& id) {
    if (!IsPetUnlocked(id)) unlockedPets.push_back(id);
}

void InventoryData::VerifyData() {
    // TryAdd leaves existing entries alone, so a prop already unlocked stays true however often
    // this runs.
    for (const auto& prop : engine::EnumEntries<PropId>())
        propUnlockedMap.TryAdd(prop.value, false);
}

}  // namespace game
