// A scribble drawn as a mesh: fades its own copy of the material's colour alpha.
#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/gameplay/interact/interact_items/misc/BasePaintStainFade.h"

namespace game {

class MeshPaintStainFade : public BasePaintStainFade {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void TweenFadeOut(Callback onComplete) override;
    void FadeIn() override;
    void SetFade(float alpha) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
