// The saved tree as one JSON document and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameData.h"

namespace game {

struct GameDataJson {
    struct ReadResult {
        // Empty when the text is not a JSON object at all.
        std::optional<GameData> data;
        // "$.path: reason" for each value that could not be read (it kept its default).
        std::vector<std::string> problems;
    };

    // Members in declaration order, then the readable properties; one line.
    static std::string Write(const GameData& data);
    // A fresh tree filled from the document. Repair (GameData::VerifyData) is the caller's.
    static ReadResult Read(std::string_view text);
};

}  // namespace game
