// The store of the saved tree: one JSON document under the preference key "GameData".
#pragma once

#include <optional>
#include <string>

#include "game/data/GameData.h"

namespace game {

struct Database {
    static inline const std::string dataKey = "GameData";
    // Where a stored document that could not be read whole is kept before anything overwrites
    // it.
    static inline const std::string backupKey = "GameData.corrupt";

    // Writes the game manager's tree and flushes the store; false (logged) when nothing was
    // written.
    static bool SaveData();
    static bool SaveData(const GameData& data);

    // The stored tree, not yet repaired; nothing when no document is stored or when the stored
    // value is not a document at all. A value that is not read whole is kept under `backupKey`
    // exactly as it was stored (its type and bytes).
    static std::optional<GameData> LoadData();
};

}  // namespace game
