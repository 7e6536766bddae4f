// Conversions between screen points and UI rectangles. Screen points are pixels from the
// bottom-left corner. With no camera (an overlay canvas) the screen is the canvas's world space;
// with a camera the point is cast as a ray from it onto the rectangle's plane.
#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // Where the ray through the screen point meets the rectangle's plane; false when it does not
    // (the ray runs along or away from the plane).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             Camera* camera = nullptr);
    // The screen point of a world position (for no camera, its x and y).
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);
    // A ray from the camera through the screen point (for no camera, straight into the screen).
    static void ScreenPointToRay(Camera* camera, Vector2 screenPoint, Vector3& origin,
                                 Vector3& direction);
    // The rectangle's corners on the screen, as the smallest screen rectangle holding them.
    static Rect ScreenRect(const RectTransform& rect, Camera* camera = nullptr);
};

namespace detail {
// The same conversion for a rectangle already brought up to date (raycasts do all at once).
bool ScreenPointToLocalPlaced(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                              Vector2& localPoint);
}  // namespace detail

}  // namespace engine
