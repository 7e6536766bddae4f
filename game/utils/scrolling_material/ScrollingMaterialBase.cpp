/*
 * On enable, puts the material's offset back to zero and starts one endless linear tween that
 * drives it; on disable, kills that tween. The derived class supplies the material and the tween's
 * target, and both kills go through that target.
 */
#include "game/utils/scrolling_material/ScrollingMaterialBase.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScrollingMaterialBase::OnEnable() {
    std::shared_ptr<engine::Material> material = GetMaterial();
    if (!material) return;
    _offset = {0, 0};
    material->SetMainTextureOffset(_offset);
    engine::Vector2 dir = direction;
    dir = engine::VectorMath::Magnitude(dir) < 0.00001f ? engine::Vector2(0.0f)
                                                        : engine::VectorMath::Normalized(dir);
    KillAllTargetTween();
    // Nothing to scroll: an endless loop of zero length would spin on every frame.
    if (dir == engine::Vector2(0.0f) || !(speed > 0) || !std::isfinite(speed)) return;

    // Held weakly, so a running tween does not keep the material alive.
    std::weak_ptr<engine::Material> weak = material;
    // The end value has length 1, so a loop lasts 1 / speed seconds: direction {3, 4} at speed 2
    // reaches {-0.6, -0.8} in half a second, and the next loop ends at {-1.2, -1.6}.
    _tween = engine::Tweens::To<engine::Vector2>([this] { return _offset; },
                                                 [this, weak](const engine::Vector2& v) {
                                                     _offset = v;
                                                     if (auto m = weak.lock())
                                                         m->SetMainTextureOffset(v);
                                                 },
                                                 -dir, speed)
                 .SpeedBased()
                 .Easing(engine::Ease::Linear)
                 .Loops(-1, engine::LoopType::Incremental)
                 .Target(GetTweenTarget());
}

void ScrollingMaterialBase::OnDisable() {
    KillAllTargetTween();
}

void ScrollingMaterialBase::Reflect(engine::Fields& f) {
    f("direction", direction)("speed", speed);
}

}  // namespace game
