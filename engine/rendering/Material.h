// A material: a shader name, its named values and a render queue. Renderers share materials
// unless one asks for its own instance.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/rendering/MaterialProperties.h"

namespace engine {

// Combines a shader name, a render queue, a set of keywords and a MaterialProperties store. The
// named accessors forward to that store, and the main colour and texture shortcuts do the same
// under fixed names, so SetMainTexture and SetTexture with "_MainTex" change the same entry.
// Nothing here checks a property name against the shader.
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    std::string name;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    // -1 means the shader's own queue, which is geometry here.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : kGeometryQueue; }
    // Anything below -1 is stored as -1, so after SetRenderQueue(-5) renderQueue() gives 2000.
    void SetRenderQueue(int queue) { renderQueue_ = queue < -1 ? -1 : queue; }

    // Shortcuts to the main colour and texture.
    Color color() const { return props_.GetColor(kMainColor, Color(1, 1, 1, 1)); }
    void SetColor(const Color& c) { props_.SetColor(kMainColor, c); }
    std::shared_ptr<Texture> mainTexture() const { return props_.GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> t) {
        props_.SetTexture(kMainTexture, std::move(t));
    }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset(kMainTexture, o); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale(kMainTexture, s); }

    void SetColor(std::string_view n, const Color& c) { props_.SetColor(n, c); }
    // An unset colour reads as transparent black here, while color() falls back to opaque white.
    Color GetColor(std::string_view n) const { return props_.GetColor(n); }
    void SetFloat(std::string_view n, float v) { props_.SetFloat(n, v); }
    float GetFloat(std::string_view n) const { return props_.GetFloat(n); }
    // Integers share the float map, so SetInt and SetFloat on one name overwrite each other.
    // Values beyond 16777216 in magnitude may lose precision.
    void SetInt(std::string_view n, int v) { props_.SetFloat(n, static_cast<float>(v)); }
    // Truncates toward zero: a stored 2.7 reads as 2.
    int GetInt(std::string_view n) const { return static_cast<int>(props_.GetFloat(n)); }
    void SetVector(std::string_view n, const Vector4& v) { props_.SetVector(n, v); }
    Vector4 GetVector(std::string_view n) const { return props_.GetVector(n); }
    // A null texture is stored as an entry, so HasProperty is then true although GetTexture gives
    // null.
    void SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
        props_.SetTexture(n, std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(std::string_view n) const { return props_.GetTexture(n); }
    void SetTextureOffset(std::string_view n, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view n) const;
    void SetTextureScale(std::string_view n, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view n) const;
    bool HasProperty(std::string_view n) const { return props_.Has(n); }

    // Keywords form a set, so enabling one twice keeps a single entry and one DisableKeyword
    // removes it.
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.find(keyword) != keywords_.end();
    }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    // Copies every value of another material (the shader and queue too).
    void CopyPropertiesFrom(const Material& other) { *this = other; }

    // Changes made through this reference act on the material directly, and so show for everyone
    // sharing it.
    MaterialProperties& properties() { return props_; }
    const MaterialProperties& properties() const { return props_; }

private:
    std::string shader_ = "Standard";
    int renderQueue_ = -1;
    // Copying a material copies these maps but shares the textures, which are held by shared_ptr.
    MaterialProperties props_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
