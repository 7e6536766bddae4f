/*
 * Turns the renderer's center and extents into two opposite corners and stores them for the
 * shader. A center of (0, 1, 0) with extents (1, 1, 1) gives (-1, 0, -1) and (1, 2, 1).
 */
#include "game/gameplay/misc/ModelLocalBoundsHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ModelLocalBoundsHelper::Awake() {
    WriteBounds();
}

void ModelLocalBoundsHelper::Update() {
    if (dynamicUpdate) WriteBounds();
}

void ModelLocalBoundsHelper::WriteBounds() {
    if (!mainRenderer) return;
    const engine::Bounds b = mainRenderer->localBounds();
    engine::MaterialPropertyBlock block;
    // Read first so that properties other code put in the block survive.
    mainRenderer->GetPropertyBlock(block);
    block.SetVector(kLocalBoundsMin, engine::Vector4(b.center - b.extents, 0));
    block.SetVector(kLocalBoundsMax, engine::Vector4(b.center + b.extents, 0));
    mainRenderer->SetPropertyBlock(block);
}

void ModelLocalBoundsHelper::Reflect(engine::Fields& f) {
    f("mainRenderer", mainRenderer)("dynamicUpdate", dynamicUpdate);
}

LUMORA_REGISTER_COMPONENT(game::ModelLocalBoundsHelper);

}  // namespace game
