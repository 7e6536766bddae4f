#include "game/data/GameDataJson.h"

#include <vector>

#include "engine/base/Json.h"
#include "engine/core/Fields.h"

namespace game {

namespace {

// Empties a JSON tree innermost containers first. The library tears a container down by
// moving every member through a stack of its own, which costs more than building the tree
// for the saved game's maps of thousands of entries; emptied this way, each member goes once.
void Discard(engine::Json& tree) {
    std::vector<engine::Json*> containers;
    std::vector<engine::Json*> pending{&tree};
    while (!pending.empty()) {
        engine::Json* value = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        containers.push_back(value);
        for (engine::Json& child : *value) {
            if (child.is_structured()) pending.push_back(&child);
        }
    }
    // A container comes after its parent, so going backwards empties children first.
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        if ((*it)->is_object()) {
            (*it)->get_ref<engine::Json::object_t&>().clear();
        } else {
            (*it)->get_ref<engine::Json::array_t&>().clear();
        }
    }
}

}  // namespace

std::string GameDataJson::Write(const GameData& data) {
    // Writing only reads the tree; the visitor takes one signature for both directions.
    engine::Json tree = engine::Fields::Write(const_cast<GameData&>(data));
    std::string text = engine::DumpCompact(tree);
    Discard(tree);
    return text;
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
