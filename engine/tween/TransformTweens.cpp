/*
 * Builds tweens that animate one property of a Transform. Each public method fills a track with
 * callbacks that read and write that property, plus an end value or effect settings, directly or
 * through Value, JumpOn or PunchOn. Make then creates the track in the current TweenSystem's
 * engine and sets the transform as the tween's target. A missing or dead transform, or no current
 * system, logs an error and gives a default-constructed Tween, so callers get a return value in
 * each case.
 */
#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenEngine.h"

namespace engine {
namespace {

// The lambdas hold a raw transform: the engine never runs a track whose target has died.
Tween Make(Transform* t, detail::Track track, float duration) {
    // The system is looked up at each call, so a tween belongs to whichever one is current when it
    // is made.
    TweenSystem* system = TweenSystem::Current();
    if (!system) {
        Log::Error("Tweens: there is no current world");
        return Tween();
    }
    Tween made(system->engine().Create(std::move(track), duration));
    // The target has to be set for every track made here: the rule above about dead targets is
    // what keeps the captured pointer usable.
    return made.Target(t);
}

bool Usable(Transform* t) {
    // The null test must come first, since alive() is called through the pointer.
    if (t && t->alive()) return true;
    Log::Error("Tweens: no transform to tween");
    return false;
}

// Shared by the tweens that go to a fixed end value. T is deduced from `end` and selects the
// ValueTrack type, so the getter must return, and the setter accept, that same kind of value. Both
// are copied into the track's callbacks because the track lives on after this call returns.
template <class T, class Get, class Set>
Tween Value(Transform* t, T end, float duration, Get get, Set set) {
    if (!Usable(t)) return Tween();
    detail::ValueTrack<T> track;
    track.get = [t, get] { return get(*t); };
    track.set = [t, set](const T& v) { set(*t, v); };
    track.given = end;
    return Make(t, std::move(track), duration);
}

template <int Axis>
Tween WorldAxis(Transform* t, float end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.position()[Axis]; },
        [](Transform& tr, float v) {
            // The position is read again on each write and only one component replaced, so changes
            // made to the other axes in the meantime survive. At (1, 2, 3), MoveX writing 5 gives
            // (5, 2, 3), and a MoveY can run beside it.
            Vector3 p = tr.position();
            p[Axis] = v;
            tr.SetPosition(p);
        });
}

template <int Axis>
Tween LocalAxis(Transform* t, float end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.localPosition()[Axis]; },
        [](Transform& tr, float v) {
            // Same read-and-replace in the parent's space, where an axis can point elsewhere than
            // the world axis of the same number.
            Vector3 p = tr.localPosition();
            p[Axis] = v;
            tr.SetLocalPosition(p);
        });
}

Tween JumpOn(Transform* t, bool local, const Vector3& end, float power, int jumps, float duration) {
    if (!Usable(t)) return Tween();
    detail::JumpTrack track;
    // The getter and setter must use the same space, and `end` is taken in that space too. Mixing
    // them would make the object leap whenever its parent is not at the origin.
    if (local) {
        track.get = [t] { return t->localPosition(); };
        track.set = [t](const Vector3& v) { t->SetLocalPosition(v); };
    } else {
        track.get = [t] { return t->position(); };
        track.set = [t](const Vector3& v) { t->SetPosition(v); };
    }
    track.given = end;
    track.power = power;
    // At least one jump is made: 0 or -3 becomes 1. The power is passed on unchanged.
    track.jumps = std::max(1, jumps);
    return Make(t, std::move(track), duration);
}

// There is no end value to give: the track receives the punch vector and its settings instead.
// `scale` chooses which property both callbacks use. Position is punched in local space, so an
// object under a moving parent is still carried along by it. Vibrato and elasticity are handed
// over without any range check here.
Tween PunchOn(Transform* t, bool scale, const Vector3& punch, float duration, int vibrato,
              float elasticity) {
    if (!Usable(t)) return Tween();
    detail::PunchTrack track;
    if (scale) {
        track.get = [t] { return t->localScale(); };
        track.set = [t](const Vector3& v) { t->SetLocalScale(v); };
    } else {
        track.get = [t] { return t->localPosition(); };
        track.set = [t](const Vector3& v) { t->SetLocalPosition(v); };
    }
    track.punch = punch;
    track.vibrato = vibrato;
    track.elasticity = elasticity;
    return Make(t, std::move(track), duration);
}

}  // namespace

Tween TransformTweens::Move(Transform* t, const Vector3& end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.position(); },
        [](Transform& tr, const Vector3& v) { tr.SetPosition(v); });
}

Tween TransformTweens::LocalMove(Transform* t, const Vector3& end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalPosition(v); });
}

// The template argument is the component index: 0, 1 and 2 are x, y and z.
Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
    return WorldAxis<0>(t, end, duration);
}
Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
    return WorldAxis<1>(t, end, duration);
}
Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
    return WorldAxis<2>(t, end, duration);
}
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
    return LocalAxis<0>(t, end, duration);
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
    return LocalAxis<1>(t, end, duration);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
    return LocalAxis<2>(t, end, duration);
}

Tween TransformTweens::Rotate(Transform* t, const Vector3& endEuler, float duration,
                              RotateMode mode) {
    // A quaternion holds an orientation, not a number of turns, so Euler(0, 360, 0) is the same
    // orientation as no rotation at all. Other modes skip the conversion and tween the three
    // angles as numbers, which keeps whole turns. Passing a quaternion selects the other overload,
    // so this does not call itself.
    if (mode == RotateMode::Shortest) return Rotate(t, QuaternionMath::Euler(endEuler), duration);
    return Value(
        t, endEuler, duration, [](Transform& tr) { return tr.eulerAngles(); },
        [](Transform& tr, const Vector3& v) { tr.SetEulerAngles(v); });
}

Tween TransformTweens::LocalRotate(Transform* t, const Vector3& endEuler, float duration,
                                   RotateMode mode) {
    // The same choice as in Rotate, but on the rotation relative to the parent; RotateBy depends
    // on the path that keeps angles.
    if (mode == RotateMode::Shortest) {
        return LocalRotate(t, QuaternionMath::Euler(endEuler), duration);
    }
    return Value(
        t, endEuler, duration, [](Transform& tr) { return tr.localEulerAngles(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalEulerAngles(v); });
}

Tween TransformTweens::Rotate(Transform* t, const Quaternion& end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.rotation(); },
        [](Transform& tr, const Quaternion& q) { tr.SetRotation(q); });
}

Tween TransformTweens::LocalRotate(Transform* t, const Quaternion& end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.localRotation(); },
        [](Transform& tr, const Quaternion& q) { tr.SetLocalRotation(q); });
}

Tween TransformTweens::RotateBy(Transform* t, const Vector3& eulerDelta, float duration) {
    // The delta has to stay in angles: as a quaternion, a delta of 720 degrees would collapse to
    // no rotation. Relative() then marks the given angles as an offset instead of a final
    // rotation.
    return LocalRotate(t, eulerDelta, duration, RotateMode::Full).Relative();
}

Tween TransformTweens::Scale(Transform* t, const Vector3& end, float duration) {
    return Value(
        t, end, duration, [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, const Vector3& v) { tr.SetLocalScale(v); });
}

Tween TransformTweens::Scale(Transform* t, float end, float duration) {
    // The single number fills all three components, so the scale ends up uniform even if it
    // started uneven.
    return Scale(t, Vector3(end), duration);
}

Tween TransformTweens::Jump(Transform* t, const Vector3& end, float power, int jumps,
                            float duration) {
    return JumpOn(t, false, end, power, jumps, duration);
}

Tween TransformTweens::LocalJump(Transform* t, const Vector3& end, float power, int jumps,
                                 float duration) {
    return JumpOn(t, true, end, power, jumps, duration);
}

Tween TransformTweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    return PunchOn(t, true, punch, duration, vibrato, elasticity);
}

Tween TransformTweens::PunchPosition(Transform* t, const Vector3& punch, float duration,
                                     int vibrato, float elasticity) {
    return PunchOn(t, false, punch, duration, vibrato, elasticity);
}

Tween TransformTweens::Shake(Transform* t, float duration, const Vector3& strength, int vibrato,
                             float randomness, bool fadeOut) {
    if (!Usable(t)) return Tween();
    detail::ShakeTrack track;
    // Shaking works on the local position, so it moves with the parent. No end value is set;
    // strength is given per axis, and the remaining settings are passed on as received.
    track.get = [t] { return t->localPosition(); };
    track.set = [t](const Vector3& v) { t->SetLocalPosition(v); };
    track.strength = strength;
    track.vibrato = vibrato;
    track.randomness = randomness;
    track.fadeOut = fadeOut;
    return Make(t, std::move(track), duration);
}

Tween TransformTweens::Shake(Transform* t, float duration, float strength, int vibrato,
                             float randomness, bool fadeOut) {
    // The same strength goes to x, y and z, so depth shakes as well; use the vector overload to
    // leave an axis out.
    return Shake(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

Tween TransformTweens::LookAt(Transform* t, const Vector3& worldPoint, float duration,
                              const Vector3& up) {
    if (!Usable(t)) return Tween();
    // Built by hand instead of through Value, because the end rotation depends on where the
    // transform stands and is not known yet.
    detail::ValueTrack<Quaternion> track;
    track.get = [t] { return t->rotation(); };
    track.set = [t](const Quaternion& q) { t->SetRotation(q); };
    // The direction is worked out when the engine calls this, from the position at that moment, so
    // a move made after LookAt returned but before that call is taken into account. The point and
    // the up vector are copies.
    track.resolveEnd = [t, worldPoint, up](const Quaternion& start) {
        const Vector3 dir = worldPoint - t->position();
        // The test is on the squared length, so it catches distances under 1e-6. So short a vector
        // gives no usable direction, and returning the start rotation leaves the object facing as
        // it was.
        if (glm::dot(dir, dir) < 1e-12f) return start;  // already there: nothing to face
        return QuaternionMath::LookRotation(dir, up);
    };
    return Make(t, std::move(track), duration);
}

}  // namespace engine
