/*
 * Builds, converts and blends rotations held as quaternions, with degrees at the interface and
 * radians inside. A zero axis, direction or quaternion is replaced by identity rather than divided
 * by. The blends negate an end whose dot product with the start is negative, since q and -q are
 * the same rotation but lie on opposite sides. RotateTowards measures the gap with Angle and turns
 * it into a fraction for SlerpUnclamped.
 */
#include "engine/base/QuaternionMath.h"

#include <algorithm>

namespace engine {

namespace {

float WrapDegrees(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    // Rounding can bring a tiny negative angle up to 360 itself; folding that to 0 keeps the range
    // half-open.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

Quaternion QuaternionMath::Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, VectorMath::right);
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, VectorMath::up);
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, VectorMath::forward);
    return qy * qx * qz;
}

Vector3 QuaternionMath::EulerAngles(const Quaternion& q) {
    const Quaternion n = Normalize(q);
    const float x = n.x, y = n.y, z = n.z, w = n.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz (row, column).
    const float r00 = 1.0f - 2.0f * (y * y + z * z);
    const float r02 = 2.0f * (x * z + y * w);
    const float r10 = 2.0f * (x * y + z * w);
    const float r11 = 1.0f - 2.0f * (x * x + z * z);
    const float r12 = 2.0f * (y * z - x * w);
    const float r20 = 2.0f * (x * z - y * w);
    const float r22 = 1.0f - 2.0f * (x * x + y * y);

    // For this rotation order r12 is -sin(pitch). The clamp stops rounding from pushing the value
    // past 1, where asin gives NaN.
    const float sinPitch = Mathf::Clamp(-r12, -1.0f, 1.0f);
    float pitch, yaw, roll;
    // The cut-off lies about 0.26 degrees from vertical; a pitch closer than that comes back as
    // exactly 90 or 270.
    if (std::fabs(sinPitch) > 0.99999f) {
        // Looking straight up or down: yaw and roll share one axis, keep it all in yaw.
        pitch = std::copysign(90.0f, sinPitch);
        // At +90 only yaw minus roll is defined, at -90 only yaw plus roll: Euler(90, 50, 20)
        // reads back as (90, 30, 0).
        yaw = std::atan2(-r20, r00) * Mathf::Rad2Deg;
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch) * Mathf::Rad2Deg;
        // Both arguments carry the factor cos(pitch), which is positive here and so cancels in
        // atan2.
        yaw = std::atan2(r02, r22) * Mathf::Rad2Deg;
        roll = std::atan2(r10, r11) * Mathf::Rad2Deg;
    }
    return Vector3(WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll));
}

Quaternion QuaternionMath::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = VectorMath::Normalized(axis);
    if (unit == Vector3(0.0f)) return identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion QuaternionMath::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = VectorMath::Normalized(forward);
    if (z == Vector3(0.0f)) return identity();
    const Vector3 side = VectorMath::Cross(up, z);
    // A zero `up` also ends here.
    if (VectorMath::SqrMagnitude(side) < 1e-12f) {
        // Forward along up: no roll is defined, take the shortest turn from the forward axis.
        return FromToRotation(VectorMath::forward, z);
    }
    const Vector3 x = VectorMath::Normalized(side);
    const Vector3 y = VectorMath::Cross(z, x);
    return Normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion QuaternionMath::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = VectorMath::Normalized(from);
    const Vector3 b = VectorMath::Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return identity();
    const float cosine = Mathf::Clamp(VectorMath::Dot(a, b), -1.0f, 1.0f);
    Vector3 axis = VectorMath::Cross(a, b);
    if (VectorMath::SqrMagnitude(axis) < 1e-12f) {
        if (cosine > 0.0f) return identity();
        // Opposite directions fix no axis, so any perpendicular serves for the half turn. The 0.9
        // test avoids crossing a with an axis nearly parallel to it.
        axis = VectorMath::Cross(a, std::fabs(a.x) < 0.9f ? VectorMath::right : VectorMath::up);
    }
    return glm::angleAxis(std::acos(cosine), VectorMath::Normalized(axis));
}

float QuaternionMath::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, so rotations less than about 0.16 degrees
    // apart count as equal.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion QuaternionMath::RotateTowards(const Quaternion& from, const Quaternion& to,
                                         float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target. Otherwise a 90 degree gap
    // with a limit of 30 gives t = 1/3; a negative limit turns away from the target.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion QuaternionMath::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion QuaternionMath::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Take the short way round.
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    // Nearly equal ends would make the sine below almost zero, so blend linearly. After the flip
    // the angle is at most 90 degrees, so this is the only end where the sine vanishes.
    if (cosine > 1.0f - 1e-6f) return Normalize(a + (end - a) * t);
    const float angle = std::acos(std::min(cosine, 1.0f));
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Normalize(a * wa + end * wb);
}

Quaternion QuaternionMath::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // At t = 1 the result may be -b, the same rotation with opposite signs.
    const Quaternion end = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(a + (end - a) * t);
}

Quaternion QuaternionMath::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < 1e-12f) return identity();
    return q / length;
}

}  // namespace engine
