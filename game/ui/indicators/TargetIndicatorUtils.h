// Where an off-screen target's edge arrow goes and which way it points.
#pragma once

#include "engine/base/Math.h"

namespace game {

struct TargetIndicatorUtils {
    // `screenPosition` is the target's screen point (pixels, z the depth) and becomes the arrow's
    // point on the rectangle of half-extents `screenBounds` around `screenCenter`; `angle` is
    // the direction toward the target in radians (0 points right, counter-clockwise positive).
    // A target behind the camera is mirrored, so the arrow points to the side it lies on.
    static void GetArrowIndicatorPositionAndAngle(engine::Vector3& screenPosition, float& angle,
                                                  const engine::Vector3& screenCenter,
                                                  const engine::Vector3& screenBounds);
};

}  // namespace game
