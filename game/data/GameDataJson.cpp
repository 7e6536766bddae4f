#include "game/data/GameDataJson.h"

#include "engine/base/Json.h"
#include "game/data/DataReader.h"
#include "game/data/DataWriter.h"

namespace game {

std::string GameDataJson::Write(const GameData& data) {
    return engine::DumpCompact(DataWriter::Write(data));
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
    DataReader::Read(*json, data, "$", result.problems);
    result.data = std::move(data);
    return result;
}

}  // namespace game
