// Quaternion helpers with the usual engine semantics. Euler angles are degrees applied Z, then X,
// then Y (roll, pitch, yaw); positive yaw turns forward toward right.
#pragma once

#include "engine/base/MathTypes.h"
#include "engine/base/VectorMath.h"

namespace engine {

struct QuaternionMath {
    static Quaternion identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
    // Components in storage order x, y, z, w (GLM's constructor takes w first).
    static Quaternion FromXYZW(float x, float y, float z, float w) {
        return Quaternion(w, x, y, z);
    }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // Euler angles of q, each in [0, 360).
    static Vector3 EulerAngles(const Quaternion& q);

    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation whose forward (Z) is `forward` and whose up is as close to `up` as it can be.
    // A zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = VectorMath::up);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
    static Quaternion Normalize(const Quaternion& q);

    // The same rotation within the engine's tolerance (q and -q are equal).
    static bool Approximately(const Quaternion& a, const Quaternion& b) {
        return std::fabs(Dot(a, b)) > 1.0f - 1e-6f;
    }
};

}  // namespace engine
