// Values that override a renderer's materials for that renderer alone, without copying them.
#pragma once

#include "engine/rendering/MaterialProperties.h"

namespace engine {

// Wraps a MaterialProperties store with setters, getters and a way to empty it for reuse. It
// carries values only: no shader, queue or keywords.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view n, const Color& c) { props_.SetColor(n, c); }
    // An unset colour reads as all zeros, the same as one set to that value; HasProperty tells the
    // two apart.
    Color GetColor(std::string_view n) const { return props_.GetColor(n); }
    void SetFloat(std::string_view n, float v) { props_.SetFloat(n, v); }
    float GetFloat(std::string_view n) const { return props_.GetFloat(n); }
    void SetVector(std::string_view n, const Vector4& v) { props_.SetVector(n, v); }
    Vector4 GetVector(std::string_view n) const { return props_.GetVector(n); }
    // The block shares ownership of the texture until it is replaced, cleared or the block is
    // destroyed.
    void SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
        props_.SetTexture(n, std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(std::string_view n) const { return props_.GetTexture(n); }
    bool HasProperty(std::string_view n) const { return props_.Has(n); }
    bool isEmpty() const { return props_.empty(); }
    void Clear() { props_.Clear(); }

    const MaterialProperties& properties() const { return props_; }

private:
    MaterialProperties props_;
};

}  // namespace engine
