/*
 * Measures angles, projects vectors, and moves or blends them, guarding the divisions by a length
 * that could be zero. Both Angle overloads share one helper, and the SignedAngle pair gives its
 * result a sign taken from a cross product. Slerp clamps its factor and hands over to
 * SlerpUnclamped, which falls back to straight interpolation when an input is too short to have a
 * direction. SmoothDamp alone carries state from call to call, in the caller's currentVelocity.
 */
#include "engine/base/VectorMath.h"

namespace engine {

namespace {

float AngleFromDot(float dot, float sqrA, float sqrB) {
    const float denominator = std::sqrt(sqrA * sqrB);
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    return std::acos(Mathf::Clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace

float VectorMath::Angle(const Vector3& from, const Vector3& to) {
    return AngleFromDot(Dot(from, to), SqrMagnitude(from), SqrMagnitude(to));
}

float VectorMath::Angle(const Vector2& from, const Vector2& to) {
    return AngleFromDot(Dot(from, to), SqrMagnitude(from), SqrMagnitude(to));
}

float VectorMath::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // For forward to right about up, the cross product is (0, 1, 0) and its dot with up is 1, so
    // the 90 degrees stay positive.
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

float VectorMath::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    return unsignedAngle * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector3 VectorMath::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = SqrMagnitude(onNormal);
    if (sqr < std::numeric_limits<float>::epsilon()) return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 VectorMath::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqr = SqrMagnitude(planeNormal);
    if (sqr < std::numeric_limits<float>::epsilon()) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

Vector3 VectorMath::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = SqrMagnitude(v);
    // A zero vector never passes this test, so the division has a non-zero length.
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 VectorMath::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 VectorMath::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // Nearly parallel directions give no dependable rotation axis, and over so small an arc a
    // straight blend is close enough.
    if (angle < 1e-5f) return Normalized(LerpUnclamped(dirA, dirB, t)) * length;
    Vector3 axis = Cross(dirA, dirB);
    if (SqrMagnitude(axis) < 1e-12f) {
        // Opposite directions: any perpendicular axis gives a valid arc.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
    }
    const Quaternion turn = glm::angleAxis(angle * t, Normalized(axis));
    return (turn * dirA) * length;
}

Vector3 VectorMath::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 toTarget = target - current;
    const float sqr = SqrMagnitude(toTarget);
    // The zero test prevents a division by zero below. A negative maxDistance skips the arrival
    // test and moves away from the target.
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + toTarget / std::sqrt(sqr) * maxDistance;
}

Vector2 VectorMath::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    const Vector2 toTarget = target - current;
    const float sqr = SqrMagnitude(toTarget);
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + toTarget / std::sqrt(sqr) * maxDistance;
}

Vector3 VectorMath::SmoothDamp(const Vector3& current, const Vector3& target,
                               Vector3& currentVelocity, float smoothTime, float maxSpeed,
                               float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make
    // the spring diverge.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    // Limiting the gap limits the speed: maxSpeed 10 with smoothTime 0.5 lets at most 5 units pull
    // on the spring.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // The output now equals the target, so this sets the velocity to zero.
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace engine
