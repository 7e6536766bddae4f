// A texture (or a part of it) drawn over the rectangle, such as a render target's picture.
#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;
class TextureAsset;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) {
        texture_ = std::move(t);
        textureAsset_ = nullptr;
    }
    // An authored texture: the image shows the asset's texture.
    const AssetRef<TextureAsset>& textureAsset() const { return textureAsset_; }
    void SetTextureAsset(AssetRef<TextureAsset> asset);
    // The part of the texture drawn, in texture coordinates (0..1).
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& r) { uvRect_ = r; }
    // Sizes the rectangle to the shown part of the texture, in pixels.
    void SetNativeSize();

    void Reflect(Fields& f) override;

private:
    std::shared_ptr<Texture> texture_;
    AssetRef<TextureAsset> textureAsset_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
