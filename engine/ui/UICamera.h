// The few things the UI asks of a camera: screen rays, screen points, and where a camera-space
// canvas sits in front of it.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Camera;

namespace detail {

void CameraScreenRay(const Camera& camera, Vector2 screenPoint, Vector3& origin,
                     Vector3& direction);
Vector3 CameraWorldToScreen(const Camera& camera, Vector3 worldPoint);
// World position, rotation and world units per screen pixel of a plane `distance` in front of
// the camera that exactly fills its view.
void CameraPlane(const Camera& camera, float distance, Vector3& position, Quaternion& rotation,
                 float& unitsPerPixel);

}  // namespace detail
}  // namespace engine
