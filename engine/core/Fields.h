// The one visitor of authored and saved fields. A type lists its fields once, in declaration
// order:
//
//   void Reflect(engine::Fields& f) { f("moveSpeed", moveSpeed)("homePoint", homePoint); }
//
// and the same list loads content, writes and reads plain data trees as JSON (the saved game),
// copies live objects and feeds inspectors. Values: everything base's JSON codecs know (numbers,
// strings, dates, vectors, colours, enums as integers or names), nested types with a Reflect
// member, std::vector, std::optional, maps keyed by string, integer or named enum (as JSON
// objects), Ref<T>, AssetRef<T> and Slot<...>. Members missing from the input keep their values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentContext.h"
#include "engine/core/LoadError.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {

class Fields;

template <class T>
concept Reflectable = requires(T& t, Fields& f) {
    t.Reflect(f);
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
// Vectors of anything but bool (whose elements are not plain values) go element by element.
template <class T>
constexpr bool kIsFieldVector = false;
template <class T, class A>
constexpr bool kIsFieldVector<std::vector<T, A>> = !std::is_same_v<T, bool>;
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};
}  // namespace detail

class Fields {
public:
    // Writes fields into `out` (made an object).
    static Fields Writer(Json& out, ContentContext* context = nullptr);
    // Reads fields from `in`. `strict`: members the type does not list are errors (content);
    // otherwise they are ignored (saved data from other versions).
    static Fields Reader(const Json& in, ContentContext* context = nullptr, std::string path = {},
                         bool strict = false, std::string file = {});

    bool writing() const { return out_ != nullptr; }
    bool reading() const { return in_ != nullptr; }
    ContentContext* context() const { return context_; }

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (out_) {
            (*out_)[std::string(name)] = WriteValue(value);
        } else if (in_) {
            visited_.emplace_back(name);
            auto it = in_->find(name);
            if (it != in_->end()) ReadValue(*it, value, Join(name));
        }
        return *this;
    }

    // A value behind a getter and a setter (the setter runs on reading, with its checks).
    template <class Get, class Set>
    Fields& Property(std::string_view name, Get get, Set set) {
        using V = std::remove_cvref_t<decltype(get())>;
        if (out_) {
            (*out_)[std::string(name)] = WriteValue(get());
        } else if (in_) {
            visited_.emplace_back(name);
            auto it = in_->find(name);
            if (it != in_->end()) {
                V value = get();
                if (ReadValue(*it, value, Join(name))) set(std::move(value));
            }
        }
        return *this;
    }

    // Written, and ignored on reading.
    template <class Get>
    Fields& ReadOnly(std::string_view name, Get get) {
        if (out_) {
            (*out_)[std::string(name)] = WriteValue(get());
        } else {
            visited_.emplace_back(name);
        }
        return *this;
    }

    // Reading: members of the input that no field visited (`skip` lists names read elsewhere).
    std::vector<std::string> Unvisited(std::initializer_list<std::string_view> skip = {}) const;
    // In strict mode, each unvisited member becomes an error.
    void CheckUnknown(std::initializer_list<std::string_view> skip = {});

    void Error(const std::string& path, std::string message);
    const std::vector<LoadError>& errors() const { return *errors_; }
    bool ok() const { return errors_->empty(); }
    const std::string& path() const { return path_; }
    // The content file being read, for errors made outside the visitor; empty when none.
    const std::string& file() const { return file_; }

    // Writes or reads a whole reflectable value.
    template <class T>
    static Json Write(T& value, ContentContext* context = nullptr) {
        Json out = Json::object();
        Fields f = Writer(out, context);
        value.Reflect(f);
        return out;
    }
    template <class T>
    static std::vector<LoadError> Read(const Json& in, T& value, ContentContext* context = nullptr,
                                       bool strict = false) {
        Fields f = Reader(in, context, {}, strict);
        if (!in.is_object()) {
            f.Error("", std::string("expected an object, got ") + std::string(JsonTypeName(in)));
            return f.errors();
        }
        value.Reflect(f);
        f.CheckUnknown();
        return f.errors();
    }

    template <class T>
    Json WriteValue(const T& value);
    template <class T>
    bool ReadValue(const Json& json, T& value, const std::string& path);

private:
    Fields() = default;
    std::string Join(std::string_view name) const;
    Fields Child(const Json& in, std::string path) const;
    Json WriteSlot(const SlotBase& slot);
    bool ReadSlot(const Json& json, SlotBase& slot, const std::string& path);
    bool Mismatch(const Json& json, const std::string& path, std::string_view expected);

    Json* out_ = nullptr;
    const Json* in_ = nullptr;
    ContentContext* context_ = nullptr;
    std::string path_;
    std::string file_;
    bool strict_ = false;
    std::vector<std::string> visited_;
    std::shared_ptr<std::vector<LoadError>> errors_ = std::make_shared<std::vector<LoadError>>();
};

template <class T>
Json Fields::WriteValue(const T& value) {
    if constexpr (detail::IsRef<T>::value) {
        const Object* obj = dynamic_cast<const Object*>(value.get());
        if (!obj) return nullptr;
        if (context_) return context_->WriteRef(obj);
        return Json{{"ref", obj->GetInstanceID()}};
    } else if constexpr (detail::IsAssetRef<T>::value) {
        const Asset* asset = value.get();
        if (!asset) return nullptr;
        if (context_) return context_->WriteAsset(asset);
        return Json{{"asset", asset->path()}};
    } else if constexpr (std::is_base_of_v<SlotBase, T>) {
        return WriteSlot(value);
    } else if constexpr (Reflectable<T>) {
        Json out = Json::object();
        Fields child = Writer(out, context_);
        const_cast<T&>(value).Reflect(child);
        return out;
    } else if constexpr (detail::kIsFieldVector<T>) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(WriteValue(item));
        return array;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteValue(*value) : Json(nullptr);
    } else if constexpr (JsonMapLike<T>) {
        using Key = std::remove_cv_t<typename T::key_type>;
        Json object = Json::object();
        // Distinct keys have distinct names, so members are appended: looking each name up
        // first would scan the members written so far (the saved game's big maps).
        auto& members = object.get_ref<Json::object_t&>();
        if constexpr (requires { value.size(); }) members.reserve(value.size());
        for (const auto& [key, item] : value)
            members.emplace_back(JsonKey<Key>::Write(key), WriteValue(item));
        return object;
    } else {
        static_assert(JsonCodable<T>, "this field type has no JSON form");
        return ToJson(value);
    }
}

template <class T>
bool Fields::ReadValue(const Json& json, T& value, const std::string& path) {
    if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        if (json.is_null()) {
            value = nullptr;
            return true;
        }
        if (!context_) {
            Error(path, "references can only be read from content");
            return false;
        }
        Object* obj = nullptr;
        std::string error;
        if (!context_->ReadRef(json, obj, error)) {
            Error(path, error);
            return false;
        }
        Target* target = obj ? detail::ObjectAs<Target>(obj) : nullptr;
        if (obj && !target) {
            Error(path, "'" + obj->name() + "' has no component of the field's type");
            return false;
        }
        value = target;
        return true;
    } else if constexpr (detail::IsAssetRef<T>::value) {
        using Target = typename detail::IsAssetRef<T>::Target;
        if (json.is_null()) {
            value = nullptr;
            return true;
        }
        if (!context_) {
            Error(path, "asset references can only be read from content");
            return false;
        }
        Asset* asset = nullptr;
        std::string error;
        if (!context_->ReadAsset(json, asset, error)) {
            Error(path, error);
            return false;
        }
        auto* typed = dynamic_cast<Target*>(asset);
        if (asset && !typed) {
            Error(path, "asset '" + asset->path() + "' is not of the field's type");
            return false;
        }
        value = typed;
        return true;
    } else if constexpr (std::is_base_of_v<SlotBase, T>) {
        return ReadSlot(json, value, path);
    } else if constexpr (Reflectable<T>) {
        if (!json.is_object()) return Mismatch(json, path, "an object");
        Fields child = Child(json, path);
        value.Reflect(child);
        child.CheckUnknown();
        return true;
    } else if constexpr (detail::kIsFieldVector<T>) {
        using Element = typename detail::IsVector<T>::Element;
        if (!json.is_array()) return Mismatch(json, path, "an array");
        T items;
        items.reserve(json.size());
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            Element item{};
            if (ReadValue(json[i], item, path + "[" + std::to_string(i) + "]")) {
                items.push_back(std::move(item));
            } else {
                ok = false;
            }
        }
        value = std::move(items);
        return ok;
    } else if constexpr (detail::IsOptional<T>::value) {
        using Element = typename detail::IsOptional<T>::Element;
        if (json.is_null()) {
            value.reset();
            return true;
        }
        Element item{};
        if (!ReadValue(json, item, path)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (JsonMapLike<T>) {
        using Key = std::remove_cv_t<typename T::key_type>;
        using Item = typename T::mapped_type;
        if (!json.is_object()) return Mismatch(json, path, "an object");
        // Entries are filled into the existing map: defaults made by a constructor stay.
        bool ok = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            Key key{};
            if (!JsonKey<Key>::Read(it.key(), key)) {
                Error(path, "bad key '" + it.key() + "'");
                ok = false;
                continue;
            }
            Item item{};
            if (ReadValue(it.value(), item, path + "." + it.key())) {
                value[key] = std::move(item);
            } else {
                ok = false;
            }
        }
        return ok;
    } else {
        static_assert(JsonCodable<T>, "this field type has no JSON form");
        if (FromJson(json, value)) return true;
        return Mismatch(json, path, "a value of the field's type");
    }
}

}  // namespace engine
