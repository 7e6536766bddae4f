/*
 * Carries out the scribble fades on the alpha of a mesh renderer's material. The base class
 * decides when each fade runs; here a new fade first stops the tweens on that material.
 */
#include "game/gameplay/interact/interact_items/misc/MeshPaintStainFade.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/MaterialTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void MeshPaintStainFade::TweenFadeOut(Callback onComplete) {
    std::shared_ptr<engine::Material> material = meshRenderer ? meshRenderer->material() : nullptr;
    if (!material) {
        // Completion is reported even with nothing to fade, because the base class removes the
        // scribble from the house's list and destroys it in this callback.
        if (onComplete) onComplete();
        return;
    }
    // A fade-in still running would keep pulling the alpha towards 1 against this fade.
    engine::Tweens::KillTweensOf(material.get());
    engine::MaterialTweens::Fade(material, 0, kFadeOutTime)
        .LinkTo(this)
        .OnCompleted(std::move(onComplete));
}

void MeshPaintStainFade::FadeIn() {
    std::shared_ptr<engine::Material> material = meshRenderer ? meshRenderer->material() : nullptr;
    if (!material) return;
    engine::Tweens::KillTweensOf(material.get());
    engine::MaterialTweens::Fade(material, 1, fadeInTime).LinkTo(this);
}

void MeshPaintStainFade::SetFade(float alpha) {
    std::shared_ptr<engine::Material> material = meshRenderer ? meshRenderer->material() : nullptr;
    if (!material) return;
    engine::Color color = material->color();
    color.a = alpha;
    material->SetColor(color);
}

void MeshPaintStainFade::Reflect(engine::Fields& f) {
    BasePaintStainFade::Reflect(f);
    f("meshRenderer", meshRenderer);
}

LUMORA_REGISTER_COMPONENT(MeshPaintStainFade);

}  // namespace game
