// JSON values of the engine: the tree type, reading text, and the codecs that turn engine
// values into JSON and back. The compact writer is in JsonWriter.h.
//
//   Json j = ToJson(position);            // [x, y, z]
//   if (!FromJson(j, position)) ...       // false on a type mismatch; position unchanged
//
// Forms: bool, integers and strings as themselves; float and double as numbers (NaN and the
// infinities as the strings "NaN", "Infinity", "-Infinity"); enums as their integer; DateTime as
// ISO 8601 text (DateTime::ToIsoString); TimeSpan as "[-][d.]hh:mm:ss[.fffffff]"; Vector2/3/4 as
// [x, y(, z(, w))]; Quaternion as [x, y, z, w]; Color as [r, g, b, a]; std::optional as the
// value or null; std::vector as an array; maps as objects whose member names are the keys
// (strings as they are, integers in decimal, enums by their LUMORA_ENUM name).
//
// Other types join by specialising JsonCodec<T> with
//   static Json Write(const T&);  static bool Read(const Json&, T&);
// where Read leaves the value untouched when it returns false.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/JsonFwd.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/MathTypes.h"
#include "engine/base/TimeSpan.h"

namespace engine {

// Parses JSON text (comments allowed). On failure returns nothing and, when asked, the reason.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// "null", "boolean", "number", "string", "array", "object": for error messages.
std::string_view JsonTypeName(const Json& value);

template <class T>
struct JsonCodec;

template <class T>
concept JsonCodable = requires(const T& value, const Json& json, T& out) {
    { JsonCodec<T>::Write(value) } -> std::convertible_to<Json>;
    { JsonCodec<T>::Read(json, out) } -> std::same_as<bool>;
};

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
bool FromJson(const Json& json, T& out) {
    return JsonCodec<T>::Read(json, out);
}

namespace json_detail {

bool ReadInteger(const Json& json, int64_t min, uint64_t max, int64_t& asSigned,
                 uint64_t& asUnsigned);
bool ReadDouble(const Json& json, double& out);
bool ReadFloats(const Json& json, const char* const* names, size_t count, size_t required,
                float* out);
Json WriteFloats(const float* values, size_t count);

}  // namespace json_detail

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static bool Read(const Json& json, Json& out) {
        out = json;
        return true;
    }
};

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& out) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    }
};

// Every integer type; a whole floating number in range is accepted too.
template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& out) {
        int64_t asSigned = 0;
        uint64_t asUnsigned = 0;
        const int64_t min = static_cast<int64_t>(std::numeric_limits<T>::min());
        const uint64_t max = static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (!json_detail::ReadInteger(json, min, max, asSigned, asUnsigned)) return false;
        out = std::is_signed_v<T> ? static_cast<T>(asSigned) : static_cast<T>(asUnsigned);
        return true;
    }
};

template <>
struct JsonCodec<float> {
    static Json Write(float value) { return static_cast<double>(value); }
    // Values beyond float's range become infinities.
    static bool Read(const Json& json, float& out);
};

template <>
struct JsonCodec<double> {
    static Json Write(double value) { return value; }
    static bool Read(const Json& json, double& out) { return json_detail::ReadDouble(json, out); }
};

// null reads as an empty string.
template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& out);
};

template <>
struct JsonCodec<DateTime> {
    static Json Write(const DateTime& value) { return value.ToIsoString(); }
    static bool Read(const Json& json, DateTime& out);
};

template <>
struct JsonCodec<TimeSpan> {
    static Json Write(const TimeSpan& value) { return value.ToString(); }
    static bool Read(const Json& json, TimeSpan& out);
};

// [x, y] or {"x":..,"y":..}.
template <>
struct JsonCodec<Vector2> {
    static Json Write(const Vector2& v) { return json_detail::WriteFloats(glm::value_ptr(v), 2); }
    static bool Read(const Json& json, Vector2& out);
};

template <>
struct JsonCodec<Vector3> {
    static Json Write(const Vector3& v) { return json_detail::WriteFloats(glm::value_ptr(v), 3); }
    static bool Read(const Json& json, Vector3& out);
};

template <>
struct JsonCodec<Vector4> {
    static Json Write(const Vector4& v) { return json_detail::WriteFloats(glm::value_ptr(v), 4); }
    static bool Read(const Json& json, Vector4& out);
};

// [x, y, z, w]; the result is normalized (a zero quaternion is refused).
template <>
struct JsonCodec<Quaternion> {
    static Json Write(const Quaternion& q);
    static bool Read(const Json& json, Quaternion& out);
};

// [r, g, b, a]; also [r, g, b], {"r":..,"g":..,"b":..(,"a":..)} and "#RRGGBB[AA]".
template <>
struct JsonCodec<Color> {
    static Json Write(const Color& c) {
        const float channels[4] = {c.r, c.g, c.b, c.a};
        return json_detail::WriteFloats(channels, 4);
    }
    static bool Read(const Json& json, Color& out);
};

// Enums as their integer; a listed name is read too.
template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static Json Write(E value) { return static_cast<Underlying>(value); }
    static bool Read(const Json& json, E& out) {
        if constexpr (NamedEnum<E>) {
            if (json.is_string()) {
                const auto parsed = TryParse<E>(json.get_ref<const std::string&>());
                if (!parsed) return false;
                out = *parsed;
                return true;
            }
        }
        Underlying raw{};
        if (!JsonCodec<Underlying>::Read(json, raw)) return false;
        out = static_cast<E>(raw);
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) {
        return value ? ToJson(*value) : Json(nullptr);
    }
    static bool Read(const Json& json, std::optional<T>& out) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!FromJson(json, value)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T, class Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static Json Write(const std::vector<T, Allocator>& items) {
        Json array = Json::array();
        for (const auto& item : items)
            array.push_back(ToJson(static_cast<const T&>(item)));
        return array;
    }
    static bool Read(const Json& json, std::vector<T, Allocator>& out) {
        if (!json.is_array()) return false;
        std::vector<T, Allocator> items;
        items.reserve(json.size());
        for (const Json& element : json) {
            T item{};
            if (!FromJson(element, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
};

// Keys of maps written as JSON member names.
template <class K>
struct JsonKey;

template <>
struct JsonKey<std::string> {
    static std::string Write(const std::string& key) { return key; }
    static bool Read(std::string_view text, std::string& out) {
        out = std::string(text);
        return true;
    }
};

// Plain decimal digits with an optional '-'.
template <class K>
requires(std::integral<K> && !std::same_as<K, bool>) struct JsonKey<K> {
    static std::string Write(K key) { return std::to_string(key); }
    static bool Read(std::string_view text, K& out) {
        K value{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
        out = value;
        return true;
    }
};

// By name; a value the table does not list is written (and read) as its integer.
template <NamedEnum K>
struct JsonKey<K> {
    using Underlying = std::underlying_type_t<K>;
    static std::string Write(K key) {
        const std::string_view name = NameOf(key);
        if (!name.empty()) return std::string(name);
        return JsonKey<Underlying>::Write(static_cast<Underlying>(key));
    }
    static bool Read(std::string_view text, K& out) {
        if (const auto parsed = TryParse<K>(text)) {
            out = *parsed;
            return true;
        }
        Underlying raw{};
        if (!JsonKey<Underlying>::Read(text, raw)) return false;
        out = static_cast<K>(raw);
        return true;
    }
};

// std::map, std::unordered_map, nlohmann::ordered_map and the like: written in their own
// iteration order.
template <class M>
concept JsonMapLike = requires(M& map, const M& constMap, typename M::key_type key) {
    typename M::key_type;
    typename M::mapped_type;
    map[key];
    map.clear();
    constMap.begin();
    constMap.end();
    JsonKey<std::remove_cv_t<typename M::key_type>>::Write(key);
}
&&!std::same_as<M, Json>;

template <JsonMapLike M>
struct JsonCodec<M> {
    using Key = std::remove_cv_t<typename M::key_type>;
    using Value = typename M::mapped_type;

    // Distinct keys have distinct names: members are appended without a lookup.
    static Json Write(const M& map) {
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        if constexpr (requires { map.size(); }) members.reserve(map.size());
        for (const auto& [key, value] : map)
            members.emplace_back(JsonKey<Key>::Write(key), ToJson(value));
        return object;
    }
    static bool Read(const Json& json, M& out) {
        if (!json.is_object()) return false;
        M map;
        for (auto it = json.begin(); it != json.end(); ++it) {
            Key key{};
            if (!JsonKey<Key>::Read(it.key(), key)) return false;
            Value value{};
            if (!FromJson(it.value(), value)) return false;
            map[key] = std::move(value);
        }
        out = std::move(map);
        return true;
    }
};

}  // namespace engine
