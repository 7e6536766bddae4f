/*
 * Works out which area of a texture a sprite shows and its size in world units, with fallbacks for
 * an empty rect or a scale that is not positive.
 */
#include "engine/rendering/Sprite.h"

namespace engine {

FloatRect Sprite::textureRect() const {
    if ((rect.width <= 0 || rect.height <= 0) && texture)
        return {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    return rect;
}

Vector2 Sprite::worldSize() const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return textureRect().size() / ppu;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const FloatRect& rect,
                                       Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // The name is copied before the move below empties the parameter.
    s->name = texture ? texture->name : std::string();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine
