// Projection math of a camera, apart from any object: a lens, a pose and a pixel rectangle.
// View space is left-handed like the world: the camera looks along +Z with +Y up and +X right.
// Clip space depth runs -1 (near) to 1 (far); the front-end converts for its graphics API.
#pragma once

#include "engine/base/Math.h"
#include "engine/rendering/FloatRect.h"

namespace engine {

struct CameraLens {
    bool orthographic = false;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float orthographicSize = 5;   // half the vertical extent
    float aspect = 16.0f / 9.0f;  // width over height
};

struct CameraPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = QuaternionMath::identity();
};

struct CameraMath {
    static Matrix4x4 ProjectionMatrix(const CameraLens& lens);
    static Matrix4x4 ViewMatrix(const CameraPose& pose);

    // Viewport: (0,0) bottom left to (1,1) top right of the camera's rect; z is the distance in
    // front of the camera along its forward axis (negative behind it).
    static Vector3 WorldToViewportPoint(const CameraLens& lens, const CameraPose& pose,
                                        const Vector3& world);
    static Vector3 ViewportToWorldPoint(const CameraLens& lens, const CameraPose& pose,
                                        const Vector3& viewport);
    // The ray through a viewport point: from the near plane, away from the camera (along its
    // forward axis when orthographic). The direction is unit length.
    static void ViewportPointToRay(const CameraLens& lens, const CameraPose& pose,
                                   const Vector2& viewport, Vector3& origin, Vector3& direction);

    // Screen points are pixels from the bottom left of the screen (or render target); z as in
    // viewport points.
    static Vector3 ViewportToScreen(const FloatRect& pixelRect, const Vector3& viewport);
    static Vector3 ScreenToViewport(const FloatRect& pixelRect, const Vector3& screen);
};

}  // namespace engine
