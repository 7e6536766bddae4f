/*
 * Feeds the scrolling base with the line renderer's material and offers the renderer itself as the
 * tween's target; without a renderer there is no material.
 */
#include "game/utils/scrolling_material/LineRendererScrollingMaterial.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

std::shared_ptr<engine::Material> LineRendererScrollingMaterial::GetMaterial() {
    return lineRenderer ? lineRenderer->material() : nullptr;
}

void LineRendererScrollingMaterial::KillAllTargetTween() {
    // The cast yields the same Object pointer that GetTweenTarget tags the tween with.
    if (lineRenderer)
        engine::Tweens::KillTweensOf(static_cast<const engine::Object*>(lineRenderer.get()));
}

void LineRendererScrollingMaterial::Reflect(engine::Fields& f) {
    ScrollingMaterialBase::Reflect(f);
    f("lineRenderer", lineRenderer);
}

LUMORA_REGISTER_COMPONENT(game::LineRendererScrollingMaterial);

}  // namespace game
