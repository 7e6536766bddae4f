/*
 * Starts one alpha fade on the sprite renderer passed in, towards the configured end value; the
 * defaults fade it out to 0 in half a second.
 */
#include "game/gameplay/misc/SpriteColorHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/MaterialTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void SpriteColorHelper::TweenAlpha(engine::SpriteRenderer* spriteRenderer) {
    if (!spriteRenderer) return;
    // An earlier fade left running would fight the new one over the alpha.
    engine::Tweens::KillTweensOf(static_cast<const engine::Object*>(spriteRenderer));
    engine::SpriteTweens::Fade(spriteRenderer, tweenAlphaEnd, tweenAlphaDuration);
}

void SpriteColorHelper::Reflect(engine::Fields& f) {
    f("tweenAlphaEnd", tweenAlphaEnd)("tweenAlphaDuration", tweenAlphaDuration);
}

LUMORA_REGISTER_COMPONENT(game::SpriteColorHelper);
LUMORA_REGISTER_OPERATION(game::SpriteColorHelper, TweenAlpha);

}  // namespace game
