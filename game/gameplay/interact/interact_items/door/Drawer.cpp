/*
 * Slides the pivot to its open or closed position, while the base keeps the state and sounds.
 * Listeners hear about opening at once but about closing only when the slide completes, so they
 * treat the drawer as open for as long as it is moving.
 */
#include "game/gameplay/interact/interact_items/door/Drawer.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void Drawer::OnEnable() {
    if (IsOpen()) {
        onOpen.Invoke();
    } else {
        onClosed.Invoke();
    }
}

void Drawer::OpenInternal(const engine::Vector3&) {
    Slide(localOpenPos, true);
    onOpen.Invoke();
}

void Drawer::CloseInternal() {
    Slide(localClosePos, false);
}

void Drawer::Slide(const engine::Vector3& localPos, bool opening) {
    engine::Transform* moved = pivot.get();
    if (!moved) return;
    // Drops the previous slide along with its completion, so pulling the drawer out again before
    // it has shut raises no onClosed.
    engine::Tweens::KillTweensOf(moved);
    engine::Ref<Drawer> self(this);
    engine::TransformTweens::LocalMove(moved, localPos, kMotionTime)
        .FixedStep()
        .OnCompleted([self, opening] {
            if (!self) return;
            self->SetObstacleCarving(opening);
            if (!opening) self->onClosed.Invoke();
        });
}

void Drawer::Reflect(engine::Fields& f) {
    BaseDoor::Reflect(f);
    f("pivot", pivot)("localClosePos", localClosePos)("localOpenPos", localOpenPos)(
        "onOpen", onOpen)("onClosed", onClosed);
}

LUMORA_REGISTER_COMPONENT(Drawer);

}  // namespace game
