/*
 * Maps screen points into a rectangle's own space and rectangles back onto the screen. A point
 * becomes a ray, from the camera or straight through an overlay's plane, and the ray is carried
 * into the rectangle's space and cut with z = 0; the world point and the containment test both
 * build on that local point. A null camera means that world x and y are already screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    worldPoint = rect.transform()->TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector2& localPoint) {
    // The Transform may still stand where an earlier parent size put it; placing it first makes
    // the conversion below use the current position.
    rect.UpdatePlacement();
    return detail::ScreenPointToLocalPlaced(rect, screenPoint, camera, localPoint);
}

namespace detail {

bool ScreenPointToLocalPlaced(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                              Vector2& localPoint) {
    Vector3 origin, dir;
    if (camera) {
        RectTransformUtility::ScreenPointToRay(camera, screenPoint, origin, dir);
    } else {
        origin = {screenPoint.x, screenPoint.y, 0};  // an overlay's own plane
        dir = {0, 0, 1};
    }
    // In the rectangle's own space its plane is z = 0.
    const Transform* t = rect.transform();
    Vector3 o = t->InverseTransformPoint(origin);
    // Subtracting two converted points cancels the translation and leaves the direction, with the
    // rectangle's rotation and scale applied.
    Vector3 d = t->InverseTransformPoint(origin + dir) - o;
    // The ray runs along the plane, as with a rectangle seen edge-on, and the division below would
    // blow up.
    if (std::fabs(d.z) < 1e-12f) return false;
    // Steps of d needed to reach z = 0: o.z = -10 and d.z = 2 give 5. An overlay accepts a
    // negative value too, since its element may lie on either side of the starting plane.
    float along = -o.z / d.z;
    if (camera && along < 0) return false;  // behind the camera
    localPoint = {o.x + d.x * along, o.y + d.y * along};
    return true;
}

}  // namespace detail

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = detail::CameraWorldToScreen(*camera, worldPoint);
    return {s.x, s.y};
}

void RectTransformUtility::ScreenPointToRay(Camera* camera, Vector2 screenPoint, Vector3& origin,
                                            Vector3& direction) {
    if (!camera) {
        // An overlay lies in the z = 0 plane of screen space; the ray starts well in front of it.
        origin = {screenPoint.x, screenPoint.y, -100000.0f};
        direction = {0, 0, 1};
        return;
    }
    detail::CameraScreenRay(*camera, screenPoint, origin, direction);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, Camera* camera) {
    auto corners = rect.GetWorldCorners();
    // Inverted bounds, so the first corner replaces both. A rotated rectangle yields the upright
    // box around its four corners.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& c : corners) {
        Vector2 s = WorldToScreenPoint(camera, c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
