// A scribble drawn as a sprite: fades the sprite colour's alpha.
#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/gameplay/interact/interact_items/misc/BasePaintStainFade.h"

namespace game {

class SpritePaintStainFade : public BasePaintStainFade {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void TweenFadeOut(Callback onComplete) override;
    void FadeIn() override;
    void SetFade(float alpha) override;

    // Finds the sprite among its children when none is set.
    void Awake() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
