// Tweens of a Transform: moves, rotations, scale, jumps, punches, shakes and look-at. Each
// targets the transform (KillTweensOf(transform) finds it) and dies with it.
#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Transform;

struct TransformTweens {
    static Tween Move(Transform* t, const Vector3& end, float duration);
    static Tween LocalMove(Transform* t, const Vector3& end, float duration);
    // One axis; the other two stay free for other tweens.
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);

    // To Euler angles in degrees. Full turns through every angle between the start's Euler
    // angles and these, so (0, 720, 0) spins twice.
    static Tween Rotate(Transform* t, const Vector3& endEuler, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform* t, const Vector3& endEuler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Transform* t, const Quaternion& end, float duration);
    static Tween LocalRotate(Transform* t, const Quaternion& end, float duration);
    // Adds Euler angles to the local ones, turning all the way (a spin of 360 turns once).
    static Tween RotateBy(Transform* t, const Vector3& eulerDelta, float duration);

    static Tween Scale(Transform* t, const Vector3& end, float duration);
    static Tween Scale(Transform* t, float end, float duration);

    // Travels to `end` hopping `jumps` times `power` high (world or local position).
    static Tween Jump(Transform* t, const Vector3& end, float power, int jumps, float duration);
    static Tween LocalJump(Transform* t, const Vector3& end, float power, int jumps,
                           float duration);

    // Kicks by `punch` and swings back to rest: `vibrato` swings, `elasticity` 0..1 how far
    // past the start they go.
    static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // Random jolts of the local position up to `strength` per axis, ending at rest.
    static Tween Shake(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
    static Tween Shake(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

    // Turns (the short way) to face a world point, worked out when the tween starts.
    static Tween LookAt(Transform* t, const Vector3& worldPoint, float duration,
                        const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
};

}  // namespace engine
