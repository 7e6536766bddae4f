// Names made of a prefix and a content around their first "_", and enum members read from text.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace game {

struct StringExtensions {
    // The text before the first "_"; empty when there is none.
    static std::string GetPrefix(std::string_view value);
    // The text after the first "_"; empty when there is none.
    static std::string GetContent(std::string_view value);

    // The member named by `value` ignoring case (surrounding blanks too); the member `None` (the
    // zero value for an enum without one) when it names none.
    template <engine::NamedEnum T>
    static T ToEnum(std::string_view value) {
        const std::string_view name = Trim(value);
        for (const auto& entry : engine::EnumEntries<T>()) {
            if (EqualsIgnoringCase(entry.name, name)) return entry.value;
        }
        return NoneOf<T>();
    }

    // True when `value` names a member other than `None`.
    template <engine::NamedEnum T>
    static bool IsEnum(std::string_view value) {
        const std::string_view name = engine::NameOf(ToEnum<T>(value));
        return !name.empty() && name != "None";
    }

private:
    static std::string_view Trim(std::string_view value);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

    template <engine::NamedEnum T>
    static T NoneOf() {
        if (auto none = engine::TryParse<T>("None")) return *none;
        return T{};
    }
};

}  // namespace game
