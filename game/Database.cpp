/*
 * Moves the saved tree between memory and the preference store as one JSON text. Saving writes the
 * text and then flushes; loading parses it, logs what the reader complained about, and copies the
 * stored value aside when it was not read whole. GameManager::Awake relies on that copy being made
 * inside LoadData, because it saves a new tree as soon as none is returned.
 */
#include "game/Database.h"

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "game/GameManager.h"
#include "game/data/GameDataJson.h"

namespace game {

namespace {

// The game manager's tree; saving never creates the manager.
const GameData* CurrentTree() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data : nullptr;
}

// Keeps the stored value, whatever its type and bytes, before a fresh or repaired tree
// replaces it.
void BackUp() {
    if (engine::Prefs::CopyKey(Database::dataKey, Database::backupKey) && engine::Prefs::Save()) {
        engine::Log::Warning("Database: the saved game was kept under \"" + Database::backupKey +
                             "\"");
    } else {
        engine::Log::Error("Database: could not keep the saved game under \"" +
                           Database::backupKey + "\"");
    }
}

}  // namespace

bool Database::SaveData() {
    const GameData* data = CurrentTree();
    if (!data) {
        engine::Log::Warning("Database: nothing to save, the game manager has no data");
        return false;
    }
    return SaveData(*data);
}

bool Database::SaveData(const GameData& data) {
    // A failed write skips the flush, and both must succeed for the save to count.
    if (!engine::Prefs::SetString(dataKey, GameDataJson::Write(data)) || !engine::Prefs::Save()) {
        engine::Log::Error("Database: the game could not be saved");
        return false;
    }
    return true;
}

std::optional<GameData> Database::LoadData() {
    // A first run has no key, which is not an error: nothing is logged or backed up.
    if (!engine::Prefs::HasKey(dataKey)) return std::nullopt;
    const std::string text = engine::Prefs::GetString(dataKey);
    GameDataJson::ReadResult result = GameDataJson::Read(text);
    for (const std::string& problem : result.problems) {
        engine::Log::Warning("Database: saved game " + problem);
    }
    if (!result.data) {
        engine::Log::Error("Database: the saved game cannot be read; starting a new game");
        BackUp();
        return std::nullopt;
    }
    // The tree is usable but parts of the text were not read, and the next save will overwrite
    // them.
    if (!result.problems.empty()) BackUp();
    return std::move(result.data);
}

}  // namespace game
