#include "engine/rendering/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vector2 size = sprite->worldSize();
    Vector2 pivot = sprite->pivot;
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    const Vector2 centre = (Vector2(0.5f) - pivot) * size;
    return Bounds(Vector3(centre, 0), Vector3(size, 0));
}

}  // namespace engine
