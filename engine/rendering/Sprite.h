// A picture cut from a texture: the area it takes (in texture pixels), its pivot and how many
// pixels make one world unit.
#pragma once

#include <memory>
#include <string>

#include "engine/rendering/FloatRect.h"
#include "engine/rendering/Texture.h"

namespace engine {

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    FloatRect rect;             // in texture pixels; the whole texture when empty
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100;
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels (nine-slicing)

    // The rect, or the whole texture when the rect is empty.
    FloatRect textureRect() const;
    // The size in world units.
    Vector2 worldSize() const;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const FloatRect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
};

}  // namespace engine
