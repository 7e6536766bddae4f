// How a dictionary key is written as a JSON member name: enumeration members by name, integers
// in decimal, text as is. Reading also takes an enumeration's name in any case or its number.
#pragma once

#include <cctype>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/EnumNames.h"

namespace game {

template <class K>
struct DictionaryKey;

template <>
struct DictionaryKey<std::string> {
    static std::string ToKey(const std::string& key) { return key; }
    static bool TryParse(std::string_view text, std::string& key) {
        key = std::string(text);
        return true;
    }
};

template <class K>
requires(std::integral<K> && !std::same_as<K, bool>) struct DictionaryKey<K> {
    static std::string ToKey(K key) { return std::to_string(key); }
    static bool TryParse(std::string_view text, K& key) {
        K parsed{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
        key = parsed;
        return true;
    }
};

template <engine::NamedEnum K>
struct DictionaryKey<K> {
    // A value with no listed name is written as its number.
    static std::string ToKey(K key) {
        std::string_view name = engine::NameOf(key);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    }
    // The listed name, then the name ignoring case, then the number.
    static bool TryParse(std::string_view text, K& key) {
        if (auto exact = engine::TryParse<K>(text)) {
            key = *exact;
            return true;
        }
        for (const auto& entry : engine::EnumEntries<K>()) {
            if (EqualIgnoringCase(entry.name, text)) {
                key = entry.value;
                return true;
            }
        }
        std::underlying_type_t<K> number{};
        if (!DictionaryKey<std::underlying_type_t<K>>::TryParse(text, number)) return false;
        key = static_cast<K>(number);
        return true;
    }

private:
    static bool EqualIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace game
