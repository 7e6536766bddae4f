// Writes a saved record as JSON: its members in declaration order, then its readable
// properties. Records list their members through a static `Members(self, archive)`.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

// The type of a value picks its JSON form at compile time, and lists, maps and records recurse
// through Write. A record with an int member "coins" of 5, held in a member "user", gives
// {"user":{"coins":5}}.
class DataWriter {
public:
    template <class T>
    static engine::Json Write(const T& value) {
        // Has to stay ahead of the integral case: bool is an integral type too and would be
        // written as 0 or 1, which DataReader refuses where it expects true or false.
        if constexpr (std::is_same_v<T, bool>) {
            return engine::Json(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::ToJson(value);
        } else if constexpr (std::is_enum_v<T>) {
            // Enumeration values are stored as their numbers.
            return engine::Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            // Widened to one signed 64-bit type, so a char-sized member is also written as a
            // number; DataReader checks the range of the member's own type.
            return engine::Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return engine::Json(value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            return engine::ToJson(value);
        } else if constexpr (IsVector<T>::value) {
            // Starts as an explicit array, so an empty list is written as [] and not as null.
            engine::Json array = engine::Json::array();
            for (const auto& element : value)
                array.push_back(Write(element));
            return array;
        } else if constexpr (IsDictionary<T>::value) {
            engine::Json object = engine::Json::object();
            for (const auto& [key, element] : value) {
                // JSON member names are text, so the key goes through JsonKey, whose Read turns it
                // back in DataReader.
                object[engine::JsonKey<typename T::key_type>::Write(key)] = Write(element);
            }
            return object;
        } else {
            // Whatever matched no case above is taken for a record and must have a static Members.
            // The writer fills this object by reference while Members names each member.
            engine::Json object = engine::Json::object();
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
    // The setter is taken but not used, so that one Members can serve both directions. Self is
    // const when called from Write, so the getter must be a const method.
    template <class Self, class Getter, class Setter>
    DataWriter& Property(const char* name, Self& self, Getter getter, Setter) {
        object_[name] = Write((self.*getter)());
        return *this;
    }
    // Written like a plain member, but DataReader skips the same call, so the value is never
    // loaded back.
    template <class T>
    DataWriter& ReadOnly(const char* name, const T& value) {
        object_[name] = Write(value);
        return *this;
    }

private:
    // Private, as Write makes the archive itself; it keeps only a reference, so the object must
    // outlive it.
    explicit DataWriter(engine::Json& object) : object_(object) {}

    template <class T>
    struct IsVector : std::false_type {};
    // Matches a vector with any allocator; the map trait below likewise accepts any third
    // parameter.
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsDictionary : std::false_type {};
    template <class K, class V, class H>
    struct IsDictionary<SerializedDictionary<K, V, H>> : std::true_type {};

    engine::Json& object_;
};

}  // namespace game
