/*
 * Animates currency icons from creation to removal. Launch makes an icon, bursts it outwards and
 * then flies it to a destination, calling back on arrival; RandomPoint can supply scattered burst
 * points, and Pop and Vanish are separate closing effects. Launch returns at once, and the icon
 * stays alive after arrival until someone destroys it.
 */
#include "game/ui/hud/currency/IconFlight.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::GameObject* IconFlight::Launch(const engine::GameObject* prefab, engine::Transform* parent,
                                       const engine::Vector3& from, const engine::Vector3& burstTo,
                                       engine::Transform* destination, const IconFlightTimes& times,
                                       std::function<void()> onArrive) {
    if (!prefab) return nullptr;
    engine::GameObject* icon =
        engine::Instantiate(prefab, from, engine::Quaternion(1, 0, 0, 0), parent);
    if (!icon) return nullptr;
    engine::Transform* t = icon->transform();
    t->SetLocalScale({0, 0, 0});
    engine::TransformTweens::Scale(t, 1.0f, times.scaleIn).Easing(engine::Ease::OutExpo);
    // Held as a reference because the destination may be destroyed during the burst.
    engine::Ref<engine::Transform> to = destination;
    engine::TransformTweens::Move(t, burstTo, times.burst)
        .Easing(engine::Ease::OutExpo)
        .OnCompleted([t, to, times, onArrive = std::move(onArrive)]() mutable {
            // The tween engine never runs a callback of a destroyed icon's tween.
            const engine::Vector3 end = to ? to->position() : t->position();
            engine::TransformTweens::Move(t, end, times.fly)
                .Easing(engine::Ease::InExpo)
                .Delay(times.delay)
                .OnCompleted(std::move(onArrive));
        });
    return icon;
}

engine::Vector3 IconFlight::RandomPoint(const engine::Vector3& a, const engine::Vector3& b) {
    auto axis = [](float p, float q) {
        // Range gets the smaller bound first, so the corners may come in any order: 5 and -2
        // become -2 to 5.
        return engine::Random::Range(p < q ? p : q, p < q ? q : p);
    };
    return {axis(a.x, b.x), axis(a.y, b.y), axis(a.z, b.z)};
}

void IconFlight::Pop(engine::Transform* icon) {
    if (!icon) return;
    // Stops movement as well as scaling, so an icon popped in mid-flight would not go on to its
    // destination.
    engine::Tweens::KillTweensOf(icon);
    engine::Sequence pop = engine::Tweens::NewSequence();
    // Both scales are absolute, so repeated pops end at 1 and do not add up.
    pop.Then(engine::TransformTweens::Scale(icon, 1.1f, 0.05f))
        .Then(engine::TransformTweens::Scale(icon, 1.0f, 0.05f))
        .Target(icon);
}

void IconFlight::Vanish(engine::GameObject* icon) {
    if (!icon) return;
    engine::Ref<engine::GameObject> go = icon;
    engine::TransformTweens::Scale(icon->transform(), 0.0f, 0.1f).OnCompleted([go] {
        // The icon may have been destroyed elsewhere during the 0.1 s shrink.
        if (go) engine::Object::Destroy(go.get());
    });
}

}  // namespace game
