/*
 * Chooses the sprite an element shows and derives sizes from it. The preferred sizes divide the
 * sprite's pixels by pixelsPerUnit, and SetNativeSize writes them into the rectangle. drawRect
 * works the other way round, fitting the sprite's proportions into the rectangle it is given. A
 * new sprite or type marks the layout dirty, while a new fill amount does not.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    // Cleared even when the sprite stays the same, so a sprite set directly isn't tied to an
    // earlier asset.
    spriteAsset_ = nullptr;
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetLayoutDirty();
}

void Image::SetSpriteAsset(AssetRef<SpriteAsset> asset) {
    std::shared_ptr<Sprite> s = asset ? asset->sprite() : nullptr;
    SetSprite(std::move(s));
    // Stored last, because SetSprite clears it.
    spriteAsset_ = asset;
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetLayoutDirty();
}

void Image::SetFillAmount(float a) {
    fillAmount_ = std::clamp(a, 0.0f, 1.0f);
}

// Weighs the sprite's density against the root canvas's reference: 200 against 100 gives 2, so 64
// pixels become 32 units. The result is above zero, so callers can divide by it.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit : 100;
    float referencePpu = 100;
    if (Canvas* c = canvas())
        if (auto* scaler = c->rootCanvas()->GetComponent<CanvasScaler>())
            referencePpu = scaler->referencePixelsPerUnit();
    float ppu = referencePpu > 0 ? spritePpu / referencePpu : spritePpu;
    return ppu > 0 ? ppu : 1;
}

float Image::preferredWidth() const {
    return sprite_ ? sprite_->textureRect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    return sprite_ ? sprite_->textureRect().height / pixelsPerUnit() : 0;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // Anchors meet at one point so the size delta is the size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

Rect Image::drawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced || type_ == Type::Tiled) return r;
    FloatRect sr = sprite_->textureRect();
    if (sr.width <= 0 || sr.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = sr.width / sr.height, rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // A sprite wider in proportion keeps the full width and loses height, and the pivot shares out
    // the rest. A 2:1 sprite in a 100 by 100 rectangle gets height 50, moved by 25 at pivot 0.5.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f.Property(
        "sprite", [this] { return spriteAsset_; },
        [this](AssetRef<SpriteAsset> a) { SetSpriteAsset(a); });
    f("imageType", type_)("fillMethod", fillMethod_)
        .Property(
            "fillAmount", [this] { return fillAmount_; }, [this](float v) { SetFillAmount(v); })(
            "fillOrigin", fillOrigin_)("fillClockwise", fillClockwise_)("fillCenter", fillCenter_)(
            "preserveAspect", preserveAspect_);
}

LUMORA_REGISTER_COMPONENT(engine::Image);

}  // namespace engine
