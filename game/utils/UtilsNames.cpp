/*
 * Supplies leaderboard names from a configured JSON list. CurrentNamesList parses the configured
 * text into a cache that lives as a system of the current world, and the pickers by chance and by
 * rank read from it. With no current world, no configured text or text of another shape, the list
 * is empty.
 */
#include "game/utils/Utils.h"

#include <optional>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/TextFile.h"
#include "game/data/IConfigTables.h"

namespace game {

// Leaderboard names -----------------------------------------------------------------------------

namespace {

// The configured name list text (the extra-feature configuration's `nameList`).
std::string ConfiguredNameListText() {
    // A missing link anywhere in this chain gives an empty text, which ParseNamesList accepts
    // without a warning.
    IConfigTables* tables = IConfigTables::Current();
    const ExtraFeatureConfig* extra = tables ? tables->ExtraFeatures() : nullptr;
    const TextFile* names = extra ? extra->nameList.get() : nullptr;
    return names ? names->text : std::string{};
}

// The parsed list, kept with the world and parsed again when the configured text changes.
struct NamesListCache final : engine::System {
    // Tells an empty text that has been handled from one never read, as `text` is empty in both
    // cases.
    bool parsed = false;
    std::string text;
    NamesList list;
};

}  // namespace

NamesList Utils::ParseNamesList(std::string_view text) {
    NamesList list;
    if (text.empty()) return list;
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(text, &error);
    const engine::Json* names = nullptr;
    if (json && json->is_object()) {
        if (auto it = json->find("names"); it != json->end() && it->is_array()) names = &*it;
    }
    if (!names) {
        engine::Log::Warning("Utils: the name list is not {\"names\": [...]}" +
                             (error.empty() ? std::string() : " (" + error + ")"));
        return list;
    }
    for (const engine::Json& name : *names) {
        // Entries that are not strings are dropped, so the list can be shorter than the array.
        if (name.is_string()) list.names.push_back(name.get<std::string>());
    }
    return list;
}

const NamesList& Utils::CurrentNamesList() {
    static const NamesList kNone;
    engine::World* world = engine::World::Current();
    if (!world) return kNone;
    NamesListCache& cache = world->GetSystem<NamesListCache>();
    std::string text = ConfiguredNameListText();
    // The configured text is fetched and compared on each call. A change replaces the list in
    // place, so names referenced from an earlier call must not be kept across a later one.
    if (!cache.parsed || text != cache.text) {
        cache.list = ParseNamesList(text);
        cache.text = std::move(text);
        cache.parsed = true;
    }
    return cache.list;
}

std::string Utils::GetRandomName() {
    return GetRandom(CurrentNamesList().names);
}

std::string Utils::GetNameByRank(int rank) {
    const std::vector<std::string>& names = CurrentNamesList().names;
    if (names.empty()) return {};
    const long long count = static_cast<long long>(names.size());
    // Ranks wrap in both directions: with 5 names, rank 7 gives index 2 and rank -1 gives (-1 + 5)
    // % 5 = 4.
    const long long index = ((static_cast<long long>(rank) % count) + count) % count;
    return names[static_cast<std::size_t>(index)];
}

std::vector<std::string> Utils::GetRandomNames(int count) {
    const std::vector<std::string>& names = CurrentNamesList().names;
    if (count > static_cast<int>(names.size())) {
        engine::Log::Error("Asking for more random names than there actually are!");
        return {};
    }
    return PickRandom(names, count);
}

}  // namespace game
