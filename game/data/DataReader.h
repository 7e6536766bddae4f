// Reads a saved record from JSON into a tree made with its defaults.
//
// Members present in the document replace or fill the defaults; absent members keep them and
// members the record does not have are ignored. Records are filled member by member and maps
// entry by entry, so a value of the wrong type costs only that value: it keeps its default and
// the problem is reported (path and reason) for the caller to log and to back the text up.
// Lists are replaced as a whole by the document's list, so entries a constructor put in are never
// doubled.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

class DataReader {
public:
    // Reads `json` into `value`. False (value untouched, a problem added) when the JSON has the
    // wrong shape for the value; problems inside a record or a map leave the rest read.
    template <class T>
    static bool Read(const engine::Json& json, T& value, const std::string& path,
                     std::vector<std::string>& problems) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return Fail(problems, path, "expected true or false");
            value = json.get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            float read = 0.0f;
            if (!engine::FromJson(json, read)) return Fail(problems, path, "expected a number");
            value = read;
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::int64_t number = 0;
            if (!ReadInteger(json, number, std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max())) {
                return Fail(problems, path, "expected an enumeration number");
            }
            value = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            std::int64_t number = 0;
            if (!ReadInteger(json, number, std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::max())) {
                return Fail(problems, path, "expected a whole number in range");
            }
            value = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A null text reads as empty.
            if (json.is_null()) {
                value.clear();
                return true;
            }
            if (!json.is_string()) return Fail(problems, path, "expected a string");
            value = json.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            engine::DateTime read;
            if (!engine::FromJson(json, read)) return Fail(problems, path, "expected a date");
            value = read;
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (json.is_null()) return true;
            if (!json.is_array()) return Fail(problems, path, "expected a list");
            T list;
            list.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type element{};
                if (Read(json[i], element, path + "[" + std::to_string(i) + "]", problems)) {
                    list.push_back(std::move(element));
                }
            }
            value = std::move(list);
            return true;
        } else if constexpr (IsDictionary<T>::value) {
            if (json.is_null()) return true;
            if (!json.is_object()) return Fail(problems, path, "expected an object");
            using Key = typename T::key_type;
            for (auto it = json.begin(); it != json.end(); ++it) {
                const std::string entryPath = path + "." + it.key();
                Key key{};
                if (!engine::JsonKey<Key>::Read(it.key(), key)) {
                    Fail(problems, entryPath, "unknown key");
                    continue;
                }
                typename T::mapped_type element{};
                if (const auto* existing = value.Find(key)) element = *existing;
                if (Read(it.value(), element, entryPath, problems)) {
                    value[key] = std::move(element);
                }
            }
            return true;
        } else {
            if (json.is_null()) return true;
            if (!json.is_object()) return Fail(problems, path, "expected an object");
            DataReader reader(json, path, problems);
            T::Members(value, reader);
            return true;
        }
    }

    // Archive calls made by `Members`.
    template <class T>
    DataReader& operator()(const char* name, T& member) {
        if (auto it = object_.find(name); it != object_.end()) {
            Read(*it, member, path_ + "." + name, problems_);
        }
        return *this;
    }
    // Properties are set through their setters, so their rules (clamps, reports) apply.
    template <class Self, class Getter, class Setter>
    DataReader& Property(const char* name, Self& self, Getter getter, Setter setter) {
        if (auto it = object_.find(name); it != object_.end()) {
            auto read = (self.*getter)();
            if (Read(*it, read, path_ + "." + name, problems_)) (self.*setter)(read);
        }
        return *this;
    }
    // Written for readers of the document only.
    template <class T>
    DataReader& ReadOnly(const char*, const T&) {
        return *this;
    }

private:
    DataReader(const engine::Json& object, const std::string& path,
               std::vector<std::string>& problems)
        : object_(object), path_(path), problems_(problems) {}

    static bool Fail(std::vector<std::string>& problems, const std::string& path,
                     const char* reason) {
        problems.push_back(path + ": " + reason);
        return false;
    }

    // Whole numbers, also when written with a zero fraction ("3.0").
    static bool ReadInteger(const engine::Json& json, std::int64_t& number, std::int64_t min,
                            std::int64_t max) {
        if (json.is_number_unsigned()) {
            const auto u = json.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(max)) return false;
            number = static_cast<std::int64_t>(u);
        } else if (json.is_number_integer()) {
            number = json.get<std::int64_t>();
        } else if (json.is_number_float()) {
            const double d = json.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(min) ||
                d > static_cast<double>(max)) {
                return false;
            }
            number = static_cast<std::int64_t>(d);
        } else {
            return false;
        }
        return number >= min && number <= max;
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsDictionary : std::false_type {};
    template <class K, class V, class H>
    struct IsDictionary<SerializedDictionary<K, V, H>> : std::true_type {};

    const engine::Json& object_;
    const std::string& path_;
    std::vector<std::string>& problems_;
};

}  // namespace game
