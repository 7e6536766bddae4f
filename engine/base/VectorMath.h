// Vector helpers with the usual engine semantics (angles in degrees, left-handed, Y up).
#pragma once

#include "engine/base/MathTypes.h"
#include "engine/base/Mathf.h"

namespace engine {

struct VectorMath {
    static constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
    static constexpr Vector3 one{1.0f, 1.0f, 1.0f};
    static constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
    static constexpr Vector3 back{0.0f, 0.0f, -1.0f};
    static constexpr Vector3 up{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 down{0.0f, -1.0f, 0.0f};
    static constexpr Vector3 right{1.0f, 0.0f, 0.0f};
    static constexpr Vector3 left{-1.0f, 0.0f, 0.0f};

    // Below this length a vector counts as zero when normalizing.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
    static float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

    static float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
    static float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
    static float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
    static float Magnitude(const Vector2& v) { return std::sqrt(SqrMagnitude(v)); }
    static float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
    static float Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }

    // A vector too short to have a direction stays zero.
    static Vector3 Normalized(const Vector3& v) {
        const float m = Magnitude(v);
        return m > kNormalizeEpsilon ? v / m : Vector3(0.0f);
    }
    static Vector2 Normalized(const Vector2& v) {
        const float m = Magnitude(v);
        return m > kNormalizeEpsilon ? v / m : Vector2(0.0f);
    }

    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle from `from` to `to`, positive when turning clockwise about `axis` seen from its tip
    // in a left-handed frame (forward to right about up is +90).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Counter-clockwise positive, in the XY plane.
    static float SignedAngle(const Vector2& from, const Vector2& to);

    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * Mathf::Clamp01(t);
    }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return a + (b - a) * Mathf::Clamp01(t);
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    // Interpolates direction along the arc and length linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);

    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    // Same spring as Mathf::SmoothDamp, per vector. A deltaTime of 0 or less changes nothing.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    // Equal within 1e-5 of distance, as the engine's vector equality.
    static bool Approximately(const Vector3& a, const Vector3& b) {
        return SqrMagnitude(a - b) < 1e-10f;
    }
    static bool Approximately(const Vector2& a, const Vector2& b) {
        return SqrMagnitude(a - b) < 1e-10f;
    }
};

}  // namespace engine
