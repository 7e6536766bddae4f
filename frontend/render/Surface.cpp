/*
 * Reduces a material, with an optional property block over it, to the plain values of a Surface.
 * Whether light falls on it comes from the shader's name alone, by case-insensitive substring
 * search; whether it blends comes from the name or the render queue. Material values go in first
 * and block values overwrite them, so the order of the two steps decides which wins.
 */
#include "frontend/render/Surface.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace frontend {

namespace {

bool ContainsWord(std::string_view text, std::string_view word) {
    auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char can hold, so each
        // character is cast to unsigned char first.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

template <size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& words) {
    for (std::string_view w : words)
        if (ContainsWord(text, w)) return true;
    return false;
}

}  // namespace

bool ShaderIsUnlit(std::string_view shader) {
    static const std::array<std::string_view, 5> kWords = {"unlit", "sprite", "particle", "ui/",
                                                           "skybox"};
    // The bare name "UI" is compared whole and with its case; as a substring, "ui" would also
    // match names such as "Fluid".
    return ContainsAny(shader, kWords) || shader == "UI";
}

bool ShaderBlends(std::string_view shader) {
    static const std::array<std::string_view, 5> kWords = {"transparent", "fade", "particle",
                                                           "sprite", "alpha"};
    return ContainsAny(shader, kWords);
}

Surface ResolveSurface(const engine::Material* material,
                       const engine::MaterialPropertyBlock* block) {
    Surface s;
    if (material) {
        s.color = material->color();
        s.texture = material->mainTexture();
        s.textureST = material->properties().GetTextureScaleOffset(engine::Material::kMainTexture);
        s.tileSize = material->GetFloat(kTileSize);
        s.lit = !ShaderIsUnlit(material->shader());
        s.queue = material->renderQueue();
        s.transparent = s.queue >= kFirstTransparentQueue || ShaderBlends(material->shader());
    }
    // Each value is replaced only if the block holds it, so a block with just a colour leaves the
    // material's texture and tile size standing.
    if (block && !block->isEmpty()) {
        const engine::MaterialProperties& p = block->properties();
        if (p.HasColor(engine::Material::kMainColor))
            s.color = p.GetColor(engine::Material::kMainColor);
        if (p.HasTexture(engine::Material::kMainTexture))
            s.texture = p.GetTexture(engine::Material::kMainTexture);
        if (p.HasFloat(kTileSize)) s.tileSize = p.GetFloat(kTileSize);
    }
    return s;
}

}  // namespace frontend
