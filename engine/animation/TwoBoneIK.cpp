#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

// Any unit vector at right angles to v.
Vector3 Perpendicular(const Vector3& v) {
    const Vector3 other = std::fabs(v.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    return VectorMath::Normalized(glm::cross(v, other));
}

}  // namespace

TwoBoneSolution TwoBoneIK::Solve(const TwoBoneChain& c, const Vector3& target,
                                 const Quaternion& targetRotation, float positionWeight,
                                 float rotationWeight, const std::optional<Vector3>& hint) {
    positionWeight = Mathf::Clamp01(positionWeight);
    rotationWeight = Mathf::Clamp01(rotationWeight);
    const Vector3 a = c.rootPosition, b = c.midPosition, tip = c.tipPosition;
    const float lab = glm::length(b - a), lbc = glm::length(tip - b);

    Quaternion rootDelta = QuaternionMath::identity();
    Quaternion midDelta = QuaternionMath::identity();
    if (lab > kEpsilon && lbc > kEpsilon) {
        const float lat = std::clamp(glm::length(target - a), kEpsilon, (lab + lbc) * (1 - 1e-4f));
        // Angles now, and the angles the triangle root-mid-target needs (law of cosines).
        const float rootAngle0 = AngleBetween(tip - a, b - a);
        const float midAngle0 = AngleBetween(a - b, tip - b);
        const float rootAngle1 = std::acos(
            std::clamp((lbc * lbc - lab * lab - lat * lat) / (-2 * lab * lat), -1.0f, 1.0f));
        const float midAngle1 = std::acos(
            std::clamp((lat * lat - lab * lab - lbc * lbc) / (-2 * lab * lbc), -1.0f, 1.0f));

        // The plane of the bend: the chain's own, or one at right angles when it is straight.
        Vector3 bendAxis = glm::cross(tip - a, b - a);
        if (glm::length(bendAxis) < kEpsilon) {
            const Vector3 toward = hint ? *hint - a : Perpendicular(tip - a);
            bendAxis = glm::cross(tip - a, toward);
            if (glm::length(bendAxis) < kEpsilon) bendAxis = Perpendicular(tip - a);
        }
        bendAxis = glm::normalize(bendAxis);

        const Quaternion bendRoot = glm::angleAxis(rootAngle1 - rootAngle0, bendAxis);
        const Quaternion bendMid = glm::angleAxis(midAngle1 - midAngle0, bendAxis);
        // The bent chain's tip, then the swing that points it at the target.
        const Vector3 midBent = a + bendRoot * (b - a);
        const Vector3 tipBent = midBent + bendRoot * (bendMid * (tip - b));
        Vector3 swingAxis = glm::cross(tipBent - a, target - a);
        Quaternion swing = QuaternionMath::identity();
        if (glm::length(swingAxis) > kEpsilon)
            swing =
                glm::angleAxis(AngleBetween(tipBent - a, target - a), glm::normalize(swingAxis));
        rootDelta = swing * bendRoot;
        midDelta = bendMid;

        // Turn the whole chain about root-to-target so the middle joint leans toward the hint.
        if (hint) {
            const Vector3 axis = VectorMath::Normalized(target - a);
            const Vector3 mid = rootDelta * (b - a);
            const Vector3 m = mid - axis * glm::dot(mid, axis);
            const Vector3 h = (*hint - a) - axis * glm::dot(*hint - a, axis);
            if (glm::length(m) > kEpsilon && glm::length(h) > kEpsilon) {
                const float angle = std::atan2(glm::dot(axis, glm::cross(m, h)), glm::dot(m, h));
                rootDelta = glm::angleAxis(angle, axis) * rootDelta;
            }
        }
    }

    TwoBoneSolution out;
    // World deltas blended by the weight; the middle joint's delta is applied after the root's.
    const Quaternion rootW =
        QuaternionMath::Slerp(QuaternionMath::identity(), rootDelta, positionWeight);
    const Quaternion midW =
        QuaternionMath::Slerp(QuaternionMath::identity(), midDelta, positionWeight);
    out.rootRotation = glm::normalize(rootW * c.rootRotation);
    out.midRotation = glm::normalize(rootW * midW * c.midRotation);
    out.midPosition = a + rootW * (b - a);
    out.tipPosition = out.midPosition + rootW * (midW * (tip - b));
    const Quaternion tipFollow = glm::normalize(rootW * midW * c.tipRotation);
    out.tipRotation = QuaternionMath::Slerp(tipFollow, targetRotation, rotationWeight);
    return out;
}

}  // namespace engine
