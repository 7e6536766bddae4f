/*
 * Sizes the element to its texture and ties the shown texture to an authored asset, whether that
 * is set in code or through the reflected fields.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // Collapsed anchors make the size delta the whole size: a texture 256 wide with a uvRect width
    // of 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::round(texture_->width * uvRect_.width),
                      std::round(texture_->height * uvRect_.height)});
}

void RawImage::SetTextureAsset(AssetRef<TextureAsset> asset) {
    SetTexture(asset ? asset->texture() : nullptr);
    // Stored last, because SetTexture clears the asset.
    textureAsset_ = asset;
}

void RawImage::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f.Property(
        "texture", [this] { return textureAsset_; },
        [this](AssetRef<TextureAsset> a) { SetTextureAsset(a); });
    f.Property(
        "uvRect", [this] { return Vector4(uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height); },
        [this](Vector4 v) { uvRect_ = Rect(v.x, v.y, v.z, v.w); });
}

LUMORA_REGISTER_COMPONENT(engine::RawImage);

}  // namespace engine
