// What the player owns: outfits, household props and pets.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/CharacterId.h"
#include "game/data/CharacterSkinData.h"
#include "game/data/PropId.h"
#include "game/data/SerializedDictionary.h"
#include "game/data/SkinType.h"

namespace game {

struct InventoryData {
    std::vector<std::string> unlockedSkins;
    SerializedDictionary<CharacterId, CharacterSkinData> characterSkinDataMap;
    SerializedDictionary<PropId, bool> propUnlockedMap;
    std::vector<std::string> unlockedPets;
    bool isFishTankUnlocked = false;
    // The pet kinds bought in the shop, by name; saved with the money that paid for them.
    std::vector<std::string> ownedPets;

    bool IsSkinUnlocked(const std::string& id) const;
    void UnlockSkin(const std::string& id);

    // Wears the skin when its character already has an outfit record; otherwise nothing.
    void SetCurrentSkin(CharacterId character, SkinType type, const std::string& skinId);
    template <class Skin>
    void SetCurrentSkin(const Skin& skinConfig) {
        SetCurrentSkin(skinConfig.characterId, skinConfig.skinType, skinConfig.skinId);
    }

    // True and the worn id when the character has a record with that slot; else false and "".
    bool TryGetCurrentSkinOfCharacter(CharacterId character, SkinType type, std::string& id) const;

    bool IsPetUnlocked(const std::string& id) const;
    void UnlockPet(const std::string& id);

    // Adds every prop missing from `propUnlockedMap`, locked.
    void VerifyData();

    void Reflect(engine::Fields& f) {
        f("unlockedSkins", unlockedSkins);
        f("characterSkinDataMap", characterSkinDataMap);
        f("propUnlockedMap", propUnlockedMap);
        f("unlockedPets", unlockedPets);
        f("isFishTankUnlocked", isFishTankUnlocked);
        f("ownedPets", ownedPets);
    }
};

}  // namespace game
