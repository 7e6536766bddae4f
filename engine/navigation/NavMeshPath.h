// A path over the navigation mesh: the corners from the start to the end, straight between them.
#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

// Complete: ends at the target. Partial: the target cannot be reached, the path ends at the
// nearest point that can. Invalid: there is no path.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };
LUMORA_ENUM(NavMeshPathStatus, PathComplete, PathPartial, PathInvalid)

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Length along the corners.
    float length() const {
        float sum = 0;
        for (std::size_t i = 1; i < corners.size(); ++i)
            sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

}  // namespace engine
