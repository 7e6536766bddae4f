/*
 * Finds actions across the asset's maps, turns the maps on or off together, and reads or writes
 * them through Reflect, where a repeated map name is reported while reading.
 */
#include "engine/input/InputActionAsset.h"

#include <set>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/NameMatch.h"

namespace engine {

LUMORA_REGISTER_ASSET(InputActionAsset);

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) {
    for (auto& m : maps) {
        if (EqualsIgnoreCase(m.name(), name)) return &m;
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) {
    // Only the first slash splits the path: "Player/Move" looks for "Move" in the map "Player" and
    // does not fall back to other maps.
    const auto slash = path.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps) {
        if (InputAction* a = m.FindAction(path)) return a;
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : maps)
        m.Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps)
        m.Disable();
}

void InputActionAsset::Reflect(Fields& f) {
    f("maps", maps);
    if (!f.reading()) return;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // Lower-cased because FindActionMap ignores case: of "Player" and "player" it would return
        // the first, and the second could not be reached by name.
        if (!seen.insert(ToLower(maps[i].name())).second) {
            f.Error(f.path().empty() ? "maps[" + std::to_string(i) + "]"
                                     : f.path() + ".maps[" + std::to_string(i) + "]",
                    "a second map named '" + maps[i].name() + "'");
        }
    }
}

}  // namespace engine
