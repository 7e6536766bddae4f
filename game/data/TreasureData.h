// Treasure chests opened, chest keys found and keys held by chest kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/ChestType.h"
#include "game/data/SerializedDictionary.h"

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

    void Reflect(engine::Fields& f) {
        f("openedChests", openedChests);
        f("foundKeys", foundKeys);
        f("keyQuantityMap", keyQuantityMap);
    }
};

}  // namespace game
