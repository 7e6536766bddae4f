#include "game/data/GameDataJson.h"

#include "engine/base/Json.h"
#include "engine/core/Fields.h"

namespace game {

std::string GameDataJson::Write(const GameData& data) {
    // Writing only reads the tree; the visitor takes one signature for both directions.
    return engine::DumpCompact(engine::Fields::Write(const_cast<GameData&>(data)));
}

GameDataJson::ReadResult GameDataJson::Read(std::string_view text) {
    ReadResult result;
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json) {
        result.problems.push_back("$: " + error);
        return result;
    }
    if (!json->is_object()) {
        result.problems.push_back("$: expected an object");
        return result;
    }
    GameData data;
    for (const engine::LoadError& problem : engine::Fields::Read(*json, data)) {
        result.problems.push_back("$." + problem.path + ": " + problem.message);
    }
    result.data = std::move(data);
    return result;
}

}  // namespace game
