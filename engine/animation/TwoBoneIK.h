// Two-bone inverse kinematics in world space: turns a root and a middle joint so that the tip
// of the chain reaches a target, bending toward a hint when one is given.
#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

struct TwoBoneChain {
    Vector3 rootPosition, midPosition, tipPosition;
    Quaternion rootRotation, midRotation, tipRotation;  // world rotations
};

struct TwoBoneSolution {
    Quaternion rootRotation, midRotation, tipRotation;  // world rotations
    Vector3 midPosition, tipPosition;
};

struct TwoBoneIK {
    // `positionWeight` blends between the chain as it is (0) and reaching the target (1);
    // `rotationWeight` does the same for the tip's rotation. A target out of reach stretches
    // the chain straight toward it.
    static TwoBoneSolution Solve(const TwoBoneChain& chain, const Vector3& targetPosition,
                                 const Quaternion& targetRotation, float positionWeight,
                                 float rotationWeight,
                                 const std::optional<Vector3>& hint = std::nullopt);
};

}  // namespace engine
