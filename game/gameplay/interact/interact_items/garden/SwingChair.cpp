/*
 * Handles the swing's two uses: with the baby in hand the call goes to BabyPlace, otherwise onPush
 * is raised with a direction away from the player. Interact does not turn anything itself. The
 * swinging is done by the RotateMove operations, which share TurnTo and one rotating transform.
 * Forward and backward start each other on completion, so the motion goes on until another turn,
 * such as RotateMoveCenter, replaces it.
 */
#include "game/gameplay/interact/interact_items/garden/SwingChair.h"

#include <cmath>

#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/player/Player.h"

namespace game {

namespace {

// Size of the smaller turn between two angles in degrees, whatever full turns they include: from
// 340 to 20 the difference is -320, which becomes 40.
float ShortestAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d);
}

}  // namespace

bool SwingChair::CheckInteractable(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (dynamic_cast<Baby*>(carried)) return BabyPlace::CheckInteractable(interactData);
    return true;
}

engine::Vector3 SwingChair::PushDirection(const engine::Vector3& from) const {
    engine::Transform* c = chair ? chair.get() : transform();
    engine::Vector3 to = c->position() - from;
    const float length = engine::VectorMath::Magnitude(to);
    to = length < 0.00001f ? engine::Vector3{0, 0, 0} : to / length;
    const engine::Vector3 forward = c->forward();
    // `to` points from the player to the chair, so a negative dot means the player is in front.
    // With forward (0, 0, 1) and the player 2 units ahead, the dot is -1 and the push is (0, 0,
    // -1). A player exactly at the chair gives 0 and pushes forward.
    return engine::VectorMath::Dot(to, forward) < 0 ? forward * -1.0f : forward;
}

void SwingChair::Interact(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (dynamic_cast<Baby*>(carried)) {
        BabyPlace::Interact(interactData);
        return;
    }
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    const engine::Vector3 from =
        player ? player->transform()->position() : engine::Vector3{0, 0, 0};
    onPush.Invoke(PushDirection(from));
}

void SwingChair::TurnTo(float angleX, bool thenBack, bool thenForward) {
    engine::Transform* r = rotate.get();
    if (!r) return;
    // The running turn is dropped first, so two tweens never drive the same transform.
    engine::Tweens::KillTweensOf(r);
    // A zero or negative speed would give an endless or negative time, so 1 degree a second stands
    // in.
    const float speed = rotateSpeed > 0 ? rotateSpeed : 1.0f;
    const float time = ShortestAngle(r->eulerAngles().x, angleX) / speed;
    engine::Ref<SwingChair> self(this);
    // The callback holds a Ref and checks it, because the chair may be destroyed before the turn
    // ends.
    engine::TransformTweens::Rotate(r, engine::Vector3{angleX, 0, 0}, time)
        .Easing(engine::Ease::InOutSine)
        .OnCompleted([self, thenBack, thenForward] {
            SwingChair* s = self.get();
            if (!s) return;
            if (thenBack) s->RotateMoveBackward();
            if (thenForward) s->RotateMoveForward();
        });
}

void SwingChair::RotateMoveForward() {
    TurnTo(forwardRotX, true, false);
}

void SwingChair::RotateMoveBackward() {
    TurnTo(backwardRotX, false, true);
}

void SwingChair::RotateMoveCenter() {
    TurnTo(0, false, false);
}

void SwingChair::Reflect(engine::Fields& f) {
    BabyPlace::Reflect(f);
    f("chair", chair)("rotate", rotate)("forwardRotX", forwardRotX)("backwardRotX", backwardRotX)(
        "rotateSpeed", rotateSpeed)("onPush", onPush);
}

LUMORA_REGISTER_COMPONENT(SwingChair);
LUMORA_REGISTER_OPERATION(SwingChair, RotateMoveForward);
LUMORA_REGISTER_OPERATION(SwingChair, RotateMoveBackward);
LUMORA_REGISTER_OPERATION(SwingChair, RotateMoveCenter);

}  // namespace game
