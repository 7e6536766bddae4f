// Treasure chests opened, chest keys found and keys held by chest kind.
#pragma once

#include <string>
#include <vector>

#include "game/data/ChestType.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

struct TreasureData {
    std::vector<std::string> openedChests;
    std::vector<std::string> foundKeys;
    SerializedDictionary<ChestType, int> keyQuantityMap;

    bool IsChestOpened(const std::string& id) const;
    void OnChestOpened(const std::string& id);
    bool IsKeyFound(const std::string& id) const;
    void OnKeyFound(const std::string& id);

    int GetKeyQuantity(ChestType type) const;
    void AddKey(ChestType type);
    // Lowers an existing count by `amount`, never below 0.
    void RemoveKey(ChestType type, int amount);

    // Adds every chest kind missing from `keyQuantityMap` with no keys.
    void VerifyData();

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("openedChests", self.openedChests);
        a("foundKeys", self.foundKeys);
        a("keyQuantityMap", self.keyQuantityMap);
    }
};

}  // namespace game
