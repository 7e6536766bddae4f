// Draws a sprite on the object's XY plane, tinted, optionally mirrored.
#pragma once

#include <memory>

#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    Bounds localBounds() const override;
};

}  // namespace engine
