#include "game/ui/indicators/TargetIndicatorUtils.h"

#include <cmath>

namespace game {

void TargetIndicatorUtils::GetArrowIndicatorPositionAndAngle(engine::Vector3& screenPosition,
                                                             float& angle,
                                                             const engine::Vector3& screenCenter,
                                                             const engine::Vector3& screenBounds) {
    engine::Vector3 p = screenPosition - screenCenter;
    // Behind the camera the projection is flipped through the centre.
    if (p.z < 0) {
        p.x = -p.x;
        p.y = -p.y;
    }
    angle = std::atan2(p.y, p.x);
    const float slope = std::tan(angle);
    float x = p.x > 0 ? screenBounds.x : -screenBounds.x;
    float y = x * slope;
    if (p.x == 0 && p.y != 0) {
        // Straight above or below: the slope is as good as infinite, so say the edge outright.
        x = 0;
        y = p.y > 0 ? screenBounds.y : -screenBounds.y;
    } else if (y > screenBounds.y) {
        y = screenBounds.y;
        x = screenBounds.y / slope;
    } else if (y < -screenBounds.y) {
        y = -screenBounds.y;
        x = -screenBounds.y / slope;
    }
    screenPosition = screenCenter + engine::Vector3(x, y, 0);
}

}  // namespace game
