// Named shader values: colours, floats, vectors, textures with their offset and scale. The
// storage behind both materials and property blocks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/rendering/Texture.h"

namespace engine {

// Keeps one map per kind of value, keyed by name. The typed setters and getters all go through Put
// and Get, which hold the insert, overwrite and fallback rules in one place. The kinds are
// independent: the same name can hold a float and a colour at once, and setting one leaves the
// other alone.
class MaterialProperties {
public:
    // std::less<> lets find take a string_view directly, so a lookup builds no temporary string.
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    void SetColor(std::string_view name, const Color& value) { Put(colors_, name, value); }
    void SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
    void SetVector(std::string_view name, const Vector4& value) { Put(vectors_, name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Put(textures_, name, std::move(value));
    }
    // Scale in xy, offset in zw.
    void SetTextureScaleOffset(std::string_view name, const Vector4& st) { Put(st_, name, st); }

    // Reads give `fallback` when the property was never set.
    Color GetColor(std::string_view name, const Color& fallback = Color(0, 0, 0, 0)) const {
        return Get(colors_, name, fallback);
    }
    float GetFloat(std::string_view name, float fallback = 0) const {
        return Get(floats_, name, fallback);
    }
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4(0.0f)) const {
        return Get(vectors_, name, fallback);
    }
    // Null means either that the name was never set or that a null was stored; HasTexture tells
    // them apart.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return Get(textures_, name, std::shared_ptr<Texture>());
    }
    // The default is scale 1 and offset 0, which leaves texture coordinates unchanged.
    Vector4 GetTextureScaleOffset(std::string_view name) const {
        return Get(st_, name, Vector4(1, 1, 0, 0));
    }

    bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    bool HasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }
    bool HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }
    // A name with only a scale and offset counts as present too. A new kind of value needs adding
    // here and in empty() and Clear().
    bool Has(std::string_view name) const {
        return HasColor(name) || HasFloat(name) || HasVector(name) || HasTexture(name) ||
               st_.find(name) != st_.end();
    }
    bool empty() const {
        return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty() &&
               st_.empty();
    }
    void Clear() {
        colors_.clear();
        floats_.clear();
        vectors_.clear();
        textures_.clear();
        st_.clear();
    }

    // These references show later changes, and iteration runs in name order.
    const Map<Color>& colors() const { return colors_; }
    const Map<float>& floats() const { return floats_; }
    const Map<Vector4>& vectors() const { return vectors_; }
    const Map<std::shared_ptr<Texture>>& textures() const { return textures_; }
    const Map<Vector4>& textureScaleOffsets() const { return st_; }

private:
    // Overwrites in place when the name exists, so a key string is built only for a new name. V is
    // deduced, so a moved texture pointer is moved into the map rather than copied.
    template <class T, class V>
    static void Put(Map<T>& map, std::string_view name, V&& value) {
        auto it = map.find(name);
        if (it != map.end())
            it->second = std::forward<V>(value);
        else
            map.emplace(std::string(name), std::forward<V>(value));
    }
    // Returns a copy, so the result outlives later changes to the map, and a read never inserts an
    // entry.
    template <class T>
    static T Get(const Map<T>& map, std::string_view name, const T& fallback) {
        auto it = map.find(name);
        return it != map.end() ? it->second : fallback;
    }

    Map<Color> colors_;
    Map<float> floats_;
    Map<Vector4> vectors_;
    Map<std::shared_ptr<Texture>> textures_;
    Map<Vector4> st_;
};

}  // namespace engine
