// Writes a saved record as JSON: its members in declaration order, then its readable
// properties. Records list their members through a static `Members(self, archive)`.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/data/SaveJson.h"
#include "game/utilities/DictionaryKey.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

class DataWriter {
public:
    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return SaveJson::WriteFloat(value);
        } else if constexpr (std::is_enum_v<T>) {
            // Enumeration values are stored as their numbers.
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            return SaveJson::WriteDate(value);
        } else if constexpr (IsVector<T>::value) {
            Json array = Json::array();
            for (const auto& element : value)
                array.push_back(Write(element));
            return array;
        } else if constexpr (IsDictionary<T>::value) {
            Json object = Json::object();
            for (const auto& [key, element] : value) {
                object[DictionaryKey<typename T::key_type>::ToKey(key)] = Write(element);
            }
            return object;
        } else {
            Json object = Json::object();
            DataWriter writer(object);
            T::Members(value, writer);
            return object;
        }
    }

    // Archive calls made by `Members`.
    template <class T>
    DataWriter& operator()(const char* name, const T& member) {
        object_[name] = Write(member);
        return *this;
    }
    template <class Self, class Getter, class Setter>
    DataWriter& Property(const char* name, Self& self, Getter getter, Setter) {
        object_[name] = Write((self.*getter)());
        return *this;
    }
    template <class T>
    DataWriter& ReadOnly(const char* name, const T& value) {
        object_[name] = Write(value);
        return *this;
    }

private:
    explicit DataWriter(Json& object) : object_(object) {}

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsDictionary : std::false_type {};
    template <class K, class V, class H>
    struct IsDictionary<SerializedDictionary<K, V, H>> : std::true_type {};

    Json& object_;
};

}  // namespace game
