// Turns a coarse polyline into a smooth one through the same points.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace game {

struct LineSmoother {
    // Every input point is kept; between two points `segmentSize` or more apart, points of a
    // smooth curve through all of them are inserted about `segmentSize` apart. A segment size of
    // zero or less returns the points unchanged.
    static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& points,
                                                   float segmentSize);
};

}  // namespace game
