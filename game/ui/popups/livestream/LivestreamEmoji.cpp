/*
 * Plays one emoji's flight as a single tween sequence that ends by handing the object back to the
 * pool. Since pooled copies are reused, Init first undoes what the last flight left behind.
 */
#include "game/ui/popups/livestream/LivestreamEmoji.h"

#include "engine/core/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace game {

void LivestreamEmoji::Awake() {
    if (!RectTrans) RectTrans = GetComponent<engine::RectTransform>();
}

void LivestreamEmoji::Init() {
    // A flight still running would go on moving this copy and could despawn it in the middle of
    // the new one.
    _flight.Kill();
    if (icon) {
        engine::Color color = icon->color();
        // The last flight faded the icon to 0, so a reused copy would otherwise stay invisible.
        color.a = 1;
        icon->SetColor(color);
    }
    transform()->SetLocalScale({0, 0, 0});
    const float height = static_cast<float>(engine::Random::Range(300, 400));
    const float riseTime = engine::Random::Range(1.0f, 1.5f);
    _flight = engine::Tweens::NewSequence();
    if (RectTrans)
        _flight.Then(engine::UITweens::AnchoredPositionY(RectTrans.get(), height, riseTime));
    else
        _flight.Wait(riseTime);
    // Placed at time 0 to run alongside the rise. With a rise of 1.2 s, the pop ends at 0.4 s, the
    // fade runs from 1.2 to 1.45 s, and then the copy goes back.
    _flight.At(0, engine::TransformTweens::Scale(transform(), 1.0f, kPopTime));
    if (icon) _flight.Then(engine::UITweens::Fade(icon.get(), 0, kFadeTime));
    engine::Ref<engine::GameObject> self(gameObject());
    // Flights go on while the overlay is hidden, so no copy is left stuck on it.
    _flight.Call([self] {
        if (self) engine::ObjectPool::Get().Despawn(self.get());
    });
    _flight.Target(this);
}

void LivestreamEmoji::Reflect(engine::Fields& f) {
    f("RectTrans", RectTrans)("icon", icon);
}

LUMORA_REGISTER_COMPONENT(LivestreamEmoji);

}  // namespace game
