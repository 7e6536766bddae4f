// Names of enumeration values, listed once beside the enum:
//
//   enum class PlantType { None = 0, Cucumber = 1, Carrot = 2 };
//   LUMORA_ENUM(PlantType, None, Cucumber, Carrot)
//
// at namespace scope in the enum's own namespace, right after the enum and before any use of
// its names (inside a class, for a nested enum, use LUMORA_NESTED_ENUM). NameOf(PlantType::Carrot)
// == "Carrot"; TryParse<PlantType>("Carrot").
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// An enum with a name table (found by argument-dependent lookup of LumoraEnumEntries).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(const E* tag) {
    {LumoraEnumEntries(tag)};
};

template <NamedEnum E>
inline constexpr auto kEnumEntries = LumoraEnumEntries(static_cast<const E*>(nullptr));

template <NamedEnum E>
constexpr const auto& EnumEntries() {
    return kEnumEntries<E>;
}

// The listed name of the value; empty for a value the table does not list.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// Exact, case-sensitive match of a listed name.
template <NamedEnum E>
constexpr std::optional<E> TryParse(std::string_view name) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine

// Expands `macro(x)` for each argument (up to 256).
#define LUMORA_PP_PARENS ()
#define LUMORA_PP_EXPAND(...) \
    LUMORA_PP_EXPAND4(LUMORA_PP_EXPAND4(LUMORA_PP_EXPAND4(LUMORA_PP_EXPAND4(__VA_ARGS__))))
#define LUMORA_PP_EXPAND4(...) \
    LUMORA_PP_EXPAND3(LUMORA_PP_EXPAND3(LUMORA_PP_EXPAND3(LUMORA_PP_EXPAND3(__VA_ARGS__))))
#define LUMORA_PP_EXPAND3(...) \
    LUMORA_PP_EXPAND2(LUMORA_PP_EXPAND2(LUMORA_PP_EXPAND2(LUMORA_PP_EXPAND2(__VA_ARGS__))))
#define LUMORA_PP_EXPAND2(...) \
    LUMORA_PP_EXPAND1(LUMORA_PP_EXPAND1(LUMORA_PP_EXPAND1(LUMORA_PP_EXPAND1(__VA_ARGS__))))
#define LUMORA_PP_EXPAND1(...) __VA_ARGS__
#define LUMORA_PP_FOR_EACH(macro, ...) \
    __VA_OPT__(LUMORA_PP_EXPAND(LUMORA_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LUMORA_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(LUMORA_PP_FOR_EACH_AGAIN LUMORA_PP_PARENS(macro, __VA_ARGS__))
#define LUMORA_PP_FOR_EACH_AGAIN() LUMORA_PP_FOR_EACH_STEP

#define LUMORA_ENUM_ENTRY(name) {name, #name},

#define LUMORA_ENUM_ENTRIES_BODY(Type, ...)                        \
    LumoraEnumEntries(const Type*) {                               \
        using enum Type;                                           \
        return std::to_array<::engine::EnumEntry<Type>>(           \
            {LUMORA_PP_FOR_EACH(LUMORA_ENUM_ENTRY, __VA_ARGS__)}); \
    }

#define LUMORA_ENUM(Type, ...) \
    [[maybe_unused]] constexpr auto LUMORA_ENUM_ENTRIES_BODY(Type, __VA_ARGS__)
#define LUMORA_NESTED_ENUM(Type, ...) \
    friend constexpr auto LUMORA_ENUM_ENTRIES_BODY(Type, __VA_ARGS__)
