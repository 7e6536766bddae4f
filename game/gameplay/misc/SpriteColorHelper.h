// Fades a sprite's alpha to a set value.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/rendering/SpriteRenderer.h"

namespace game {

class SpriteColorHelper : public engine::Behaviour {
public:
    float tweenAlphaEnd = 0;
    float tweenAlphaDuration = 0.5f;

    // Kills the sprite's tweens first.
    void TweenAlpha(engine::SpriteRenderer* spriteRenderer);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
