/*
 * Answers the UI's camera questions in plain vectors, so callers need only a forward declaration
 * of Camera.
 */
#include "engine/ui/UICamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"

namespace engine::detail {

void CameraScreenRay(const Camera& camera, Vector2 screenPoint, Vector3& origin,
                     Vector3& direction) {
    Ray r = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    origin = r.origin;
    direction = r.direction;
}

Vector3 CameraWorldToScreen(const Camera& camera, Vector3 worldPoint) {
    return camera.WorldToScreenPoint(worldPoint);
}

void CameraPlane(const Camera& camera, float distance, Vector3& position, Quaternion& rotation,
                 float& unitsPerPixel) {
    position = camera.ViewportToWorldPoint({0.5f, 0.5f, distance});
    rotation = camera.transform()->rotation();
    // An orthographic view is equally high at any distance; a perspective one grows with it. At
    // distance 100 and a 60 degree field of view it is 2 * 100 * tan(30) = 115.5 units, or about
    // 0.107 per pixel on 1080 pixels.
    float worldHeight = camera.orthographic()
                            ? 2 * camera.orthographicSize()
                            : 2 * distance * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    float pixels = camera.pixelRect().height;
    // A view without height gives 1 instead of dividing by zero.
    unitsPerPixel = pixels > 0 ? worldHeight / pixels : 1;
}

}  // namespace engine::detail
