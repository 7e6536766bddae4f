// Scrolls the texture of a line renderer's own material (the tutorial guide line).
#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/LineRenderer.h"
#include "game/utils/scrolling_material/ScrollingMaterialBase.h"

namespace game {

class LineRendererScrollingMaterial : public ScrollingMaterialBase {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;

    std::shared_ptr<engine::Material> GetMaterial() override;
    const engine::Object* GetTweenTarget() override { return lineRenderer.get(); }
    void KillAllTargetTween() override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
