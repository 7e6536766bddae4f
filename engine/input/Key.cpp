/*
 * Turns keys into control-path names and back through the enum's name table, so both directions
 * follow the enumerators.
 */
#include "engine/input/Key.h"

#include "engine/input/NameMatch.h"

namespace engine {

std::string KeyControlName(Key key) {
    if (key == Key::None || key == Key::Count) return {};
    return LowerFirst(NameOf(key));
}

std::optional<Key> KeyFromControlName(std::string_view name) {
    // "7" becomes Digit0 + 7, so the digit enumerators must stay consecutive and in order.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    for (const auto& entry : EnumEntries<Key>()) {
        if (entry.value == Key::None) continue;
        if (EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
