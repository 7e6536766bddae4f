// The four limbs an animator can aim with IK, and what is asked of each.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
LUMORA_ENUM(AvatarIKGoal, LeftFoot, RightFoot, LeftHand, RightHand)

struct IKGoalState {
    Vector3 position{0, 0, 0};
    Quaternion rotation = QuaternionMath::identity();
    float positionWeight = 0;
    float rotationWeight = 0;
};

}  // namespace engine
