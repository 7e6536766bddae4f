/*
 * Steers a body through a coroutine that runs one step a frame until the target is near, then
 * levels the body out. MoveTo replaces any swim in progress, so a single routine drives the
 * transform. The moving flag stays up through the levelling too, so callers that wait on it see
 * the fish as busy until it rests.
 */
#include "game/gameplay/interact/interact_items/fish_tank/Fish.h"

#include "engine/base/Mathf.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::QuaternionMath;
using engine::Vector3;
using engine::VectorMath;

namespace {

// The vector with its vertical part removed, normalised; `fallback` when it has no horizontal
// part (a fish pointing straight up or down keeps its heading rather than losing it).
Vector3 Level(const Vector3& v, const Vector3& fallback) {
    const Vector3 level = VectorMath::Normalized(Vector3(v.x, 0, v.z));
    return level == Vector3(0.0f) ? fallback : level;
}

}  // namespace

void Fish::MoveTo(const Vector3& position) {
    StopMoving();
    _moveCoroutine = StartRoutine(Swim(position));
}

void Fish::MoveTo(const engine::Transform* target) {
    // A null target changes nothing: a swim already under way goes on.
    if (target) MoveTo(target->position());
}

// The fish halts as it is, without the levelling turn, so it may keep a pitched pose.
void Fish::StopMoving() {
    _isMoving = false;
    if (_moveCoroutine) StopRoutine(_moveCoroutine);
    _moveCoroutine = {};
}

void Fish::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
}

// The target is taken by value because the routine outlives the caller's reference.
engine::Routine Fish::Swim(Vector3 target) {
    _isMoving = true;
    while (VectorMath::SqrMagnitude(target - transform()->position()) >
           stopDistance * stopDistance) {
        Step(target, engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    // Level out over the turn time, then rest.
    const Quaternion from = transform()->rotation();
    // A zero fallback marks a fish pointing straight up or down; it has no level heading, so it
    // keeps its rotation.
    const Vector3 level = Level(transform()->forward(), Vector3(0.0f));
    const Quaternion to =
        level == Vector3(0.0f) ? from : QuaternionMath::LookRotation(level, VectorMath::up);
    // At least one frame passes here even when the fish starts at its target, so MoveTo has stored
    // the handle before the end of the routine clears it.
    for (float elapsed = 0; elapsed < kLevelTurnTime;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        transform()->SetRotation(
            QuaternionMath::Slerp(from, to, Mathf::Clamp01(elapsed / kLevelTurnTime)));
    }
    _isMoving = false;
    _moveCoroutine = {};
}

void Fish::Step(const Vector3& target, float dt) {
    const Vector3 forward = transform()->forward();
    Vector3 direction = VectorMath::Normalized(target - transform()->position());
    Vector3 heading = forward;
    float speed = swimSpeed;
    // A target at or behind the side slows the fish, and the turn starts from a level heading so
    // that it swings round sideways instead of looping over.
    if (VectorMath::Dot(heading, direction) <= 0) {
        speed = rotateSwimSpeed;
        heading = Level(forward, forward);
    }
    // Straight behind, moving the heading toward the target would never bend it: the turn
    // starts to the fish's right.
    if (VectorMath::Dot(heading, direction) < -0.9999f) {
        const Vector3 right = VectorMath::Normalized(VectorMath::Cross(VectorMath::up, heading));
        direction = right == Vector3(0.0f) ? transform()->right() : right;
    }
    // With rotateSpeed 4 and a frame of 0.025 s, the heading goes a tenth of the way to the
    // direction. The clamp keeps a long frame from overshooting it.
    Vector3 next = VectorMath::Normalized(
        VectorMath::Lerp(heading, direction, Mathf::Clamp01(rotateSpeed * dt)));
    if (next == Vector3(0.0f)) next = heading;
    transform()->SetPosition(transform()->position() + next * speed * dt);
    transform()->SetRotation(QuaternionMath::LookRotation(next, VectorMath::up));
}

void Fish::Reflect(engine::Fields& f) {
    f("swimSpeed", swimSpeed)("rotateSwimSpeed", rotateSwimSpeed)("rotateSpeed", rotateSpeed)(
        "stopDistance", stopDistance);
}

LUMORA_REGISTER_COMPONENT(Fish);
LUMORA_REGISTER_OPERATION(Fish, StopMoving);

}  // namespace game
