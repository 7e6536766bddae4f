/*
 * Fades a scribble by tweening its sprite colour's alpha, down to 0 or up to 1. Each fade first
 * stops the sprite's running tweens, so a new one starts from the alpha reached so far and two
 * never pull against each other.
 */
#include "game/gameplay/interact/interact_items/misc/SpritePaintStainFade.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/MaterialTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void SpritePaintStainFade::TweenFadeOut(Callback onComplete) {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) {
        // With no sprite there is nothing to wait for: the callback runs at once, so a caller
        // waiting on the fade still goes on.
        if (onComplete) onComplete();
        return;
    }
    engine::Tweens::KillTweensOf(sprite);
    engine::SpriteTweens::Fade(sprite, 0, kFadeOutTime).OnCompleted(std::move(onComplete));
}

void SpritePaintStainFade::FadeIn() {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) return;
    engine::Tweens::KillTweensOf(sprite);
    engine::SpriteTweens::Fade(sprite, 1, fadeInTime);
}

void SpritePaintStainFade::SetFade(float alpha) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) sprite->color.a = alpha;
}

// A sprite set by hand wins over the search.
void SpritePaintStainFade::Awake() {
    if (spriteRenderer) return;
    spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
}

void SpritePaintStainFade::Reflect(engine::Fields& f) {
    BasePaintStainFade::Reflect(f);
    f("spriteRenderer", spriteRenderer);
}

LUMORA_REGISTER_COMPONENT(SpritePaintStainFade);

}  // namespace game
