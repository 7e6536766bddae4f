// A sprite (or a plain colour) filling its rectangle: drawn whole, nine-sliced, tiled, or filled
// part way by an amount (a progress bar, a radial timer).
#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/ui/LayoutGraphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite;
class SpriteAsset;

class Image : public LayoutGraphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // Fill origins by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 and 360 Bottom 0, Left 1,
    // Top 2, Right 3.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // An authored sprite: the image shows the asset's sprite.
    const AssetRef<SpriteAsset>& spriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(AssetRef<SpriteAsset> asset);
    // Authored as "imageType": "type" names the component in content files.
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();
    // Where the sprite is drawn inside the rectangle (smaller along one axis when the aspect is
    // preserved), in the rectangle's own space.
    Rect drawRect() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Reflect(Fields& f) override;

private:
    std::shared_ptr<Sprite> sprite_;
    AssetRef<SpriteAsset> spriteAsset_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
