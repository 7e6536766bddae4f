// Authored rendering assets. Each builds the run-time object the renderers share:
//   {"type": "Texture", "image": "textures/wood.png", "width": 256, "height": 256}
//   {"type": "Texture", "generate": {"pattern": "Tiles", "size": 256, "count": 4}}
//   {"type": "Material", "shader": "Standard", "colors": {"_Color": [1, 0.8, 0.6, 1]},
//    "floats": {"_Value": 0}, "textures": {"_MainTex": {"asset": "#wood"}}}
//   {"type": "Sprite", "texture": {"asset": "#icons"}, "rect": [0, 0, 64, 64]}
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/TextureGenerator.h"

namespace engine {

class TextureAsset : public Asset {
public:
    // The texture every user of the asset shares.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void Reflect(Fields& f) override;
    void OnLoaded() override;

private:
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
    std::optional<TextureRecipe> generate_;  // made from this instead of an image
};

class MaterialAsset : public Asset {
public:
    std::string shader = "Standard";
    int renderQueue = -1;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, AssetRef<TextureAsset>> textures;
    std::map<std::string, Vector2> textureOffsets;
    std::map<std::string, Vector2> textureScales;
    std::vector<std::string> keywords;

    // The material every renderer given this asset shares (built from the fields on first use).
    const std::shared_ptr<Material>& material();

    void Reflect(Fields& f) override;
    void OnLoaded() override { Build(); }

private:
    void Build();
    std::shared_ptr<Material> material_;
};

class SpriteAsset : public Asset {
public:
    AssetRef<TextureAsset> texture;
    Vector4 rect{0, 0, 0, 0};  // x, y, width, height in texture pixels; empty: the whole texture
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Vector4 border{0, 0, 0, 0};

    const std::shared_ptr<Sprite>& sprite();

    void Reflect(Fields& f) override;
    void OnLoaded() override { Build(); }

private:
    void Build();
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
