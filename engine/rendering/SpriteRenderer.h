// Draws a sprite on the object's XY plane, tinted, optionally mirrored.
#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"

namespace engine {

class SpriteAsset;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    // "sprite" is an authored sprite asset.
    void Reflect(Fields& f) override;
    Bounds localBounds() const override;

private:
    AssetRef<SpriteAsset> spriteAsset_;
};

}  // namespace engine
