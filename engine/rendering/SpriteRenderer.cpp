/*
 * Reflects a sprite with its tint and flips, and derives flat local bounds from its size and
 * pivot.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace engine {

void SpriteRenderer::Reflect(Fields& f) {
    Renderer::Reflect(f);
    f.Property(
        "sprite", [this] { return spriteAsset_; },
        [this](AssetRef<SpriteAsset> a) {
            spriteAsset_ = a;
            // Clearing the asset clears the sprite too.
            sprite = a ? a->sprite() : nullptr;
        });
    f("color", color)("flipX", flipX)("flipY", flipY);
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vector2 size = sprite->worldSize();
    Vector2 pivot = sprite->pivot;
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    // A 2 x 1 sprite with pivot (0, 0.5) is centred at (1, 0); flipX moves that to (-1, 0).
    const Vector2 centre = (Vector2(0.5f) - pivot) * size;
    return Bounds(Vector3(centre, 0), Vector3(size, 0));
}

LUMORA_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
