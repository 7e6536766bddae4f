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
    Vector3 origin, dir;
    ScreenPointToRay(camera, screenPoint, origin, dir);
    Transform* t = rect.transform();
    // Corners first: they bring the rectangle up to date with its parents.
    auto corners = rect.GetWorldCorners();
    Vector3 normal = t->rotation() * Vector3(0, 0, -1);
    float denom = glm::dot(dir, normal);
    if (std::fabs(denom) < 1e-8f) return false;
    float dist = glm::dot(corners[0] - origin, normal) / denom;
    if (camera && dist < 0) return false;
    worldPoint = origin + dir * dist;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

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
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& c : corners) {
        Vector2 s = WorldToScreenPoint(camera, c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
