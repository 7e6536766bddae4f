/*
 * Plays a pooled text's whole life each time it is enabled: 0.3 s growing, 0.75 s held and 0.2 s
 * shrinking, 1.25 s in all, then back to the pool.
 */
#include "game/ui/anim/ComplimentText.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void ComplimentText::OnEnable() {
    engine::Transform* t = transform();
    // A reused object may still carry tweens from its last use, which would fight the new ones.
    engine::Tweens::KillTweensOf(t);
    t->SetLocalScale({0, 0, 0});
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Then(engine::TransformTweens::Scale(t, 1.0f, 0.3f).Easing(engine::Ease::OutBack))
        .Wait(0.75f)
        .Then(engine::TransformTweens::Scale(t, 0.0f, 0.2f))
        .Call([go = engine::Ref<engine::GameObject>(gameObject())] {
            // The object may have been destroyed before the sequence reaches this call.
            if (go) engine::ObjectPool::Get().Despawn(go.get());
        })
        .Target(t)
        .LinkTo(this);
}

LUMORA_REGISTER_COMPONENT(game::ComplimentText);

}  // namespace game
