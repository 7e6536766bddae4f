/*
 * Converts points between world, view, viewport and screen space, and builds the matching
 * projection and view matrices. The functions keep no state; those taking a lens first pass it
 * through Sane, so matrices, points and rays agree on the same corrected values. World to viewport
 * and viewport to world are inverses built on the same half-angle tangent or orthographic size.
 */
#include "engine/rendering/CameraMath.h"

#include <cmath>

namespace engine {

namespace {

// Lens values that cannot make a projection are brought into range, so a bad authored value
// gives a usable camera rather than NaNs.
CameraLens Sane(const CameraLens& in) {
    CameraLens l = in;
    if (!std::isfinite(l.fieldOfView)) l.fieldOfView = 60;
    l.fieldOfView = Mathf::Clamp(l.fieldOfView, 1e-5f, 179.0f);
    // The near plane is repaired before the far plane, which is checked against it: near 5 with
    // far 2 gives far 5.01.
    if (!std::isfinite(l.nearClipPlane) || l.nearClipPlane <= 0) l.nearClipPlane = 0.01f;
    if (!std::isfinite(l.farClipPlane) || l.farClipPlane <= l.nearClipPlane)
        l.farClipPlane = l.nearClipPlane + 0.01f;
    // Only zero is replaced; a negative size passes and mirrors both axes.
    if (!std::isfinite(l.orthographicSize) || l.orthographicSize == 0) l.orthographicSize = 5;
    if (!std::isfinite(l.aspect) || l.aspect <= 0) l.aspect = 1;
    return l;
}

Vector3 ViewToWorld(const CameraPose& pose, const Vector3& view) {
    return pose.position + pose.rotation * view;
}

}  // namespace

Matrix4x4 CameraMath::ProjectionMatrix(const CameraLens& in) {
    const CameraLens l = Sane(in);
    if (l.orthographic) {
        const float h = l.orthographicSize, w = h * l.aspect;
        return glm::orthoLH_NO(-w, w, -h, h, l.nearClipPlane, l.farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(l.fieldOfView), l.aspect, l.nearClipPlane,
                                 l.farClipPlane);
}

Matrix4x4 CameraMath::ViewMatrix(const CameraPose& pose) {
    // Rotation applies first, then translation, with no scale. Normalizing keeps a drifted
    // quaternion from distorting the matrix.
    const Matrix4x4 world = glm::translate(Matrix4x4(1.0f), pose.position) *
                            glm::mat4_cast(glm::normalize(pose.rotation));
    return glm::inverse(world);
}

Vector3 CameraMath::WorldToViewportPoint(const CameraLens& in, const CameraPose& pose,
                                         const Vector3& world) {
    const CameraLens l = Sane(in);
    const Vector3 v = glm::inverse(glm::normalize(pose.rotation)) * (world - pose.position);
    float sx, sy;
    if (l.orthographic) {
        sx = v.x / (l.orthographicSize * l.aspect);
        sy = v.y / l.orthographicSize;
    } else {
        // Half the view height at distance 1. With 90 degrees and aspect 1 it is 1, so a view
        // point (1, 0, 2) gives sx 0.5 and viewport x 0.75.
        const float t = std::tan(glm::radians(l.fieldOfView) * 0.5f);
        // On the camera plane itself the point has no projection; keep the sign and stay finite.
        float z = v.z;
        if (std::fabs(z) < 1e-7f) z = z < 0 ? -1e-7f : 1e-7f;
        sx = v.x / (z * t * l.aspect);
        sy = v.y / (z * t);
    }
    // Maps -1..1 to 0..1 without clamping, so points outside the view fall outside that range. The
    // depth is the original v.z, not the adjusted z.
    return {(sx + 1) * 0.5f, (sy + 1) * 0.5f, v.z};
}

Vector3 CameraMath::ViewportToWorldPoint(const CameraLens& in, const CameraPose& pose,
                                         const Vector3& viewport) {
    const CameraLens l = Sane(in);
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    Vector3 view;
    if (l.orthographic) {
        view = {nx * l.orthographicSize * l.aspect, ny * l.orthographicSize, viewport.z};
    } else {
        const float t = std::tan(glm::radians(l.fieldOfView) * 0.5f);
        // The offset grows with depth, so at depth 0 every perspective viewport point collapses to
        // the camera position.
        view = {nx * t * l.aspect * viewport.z, ny * t * viewport.z, viewport.z};
    }
    return ViewToWorld(pose, view);
}

void CameraMath::ViewportPointToRay(const CameraLens& in, const CameraPose& pose,
                                    const Vector2& viewport, Vector3& origin, Vector3& direction) {
    const CameraLens l = Sane(in);
    // Takes the corrected lens because its near plane is positive; a negative one would put the
    // origin behind the camera and reverse the perspective direction.
    origin = ViewportToWorldPoint(l, pose, {viewport.x, viewport.y, l.nearClipPlane});
    if (l.orthographic) {
        direction = glm::normalize(pose.rotation * Vector3(0, 0, 1));
    } else {
        direction = VectorMath::Normalized(origin - pose.position);
        // Falls back to the forward axis when origin and camera position are too close to give a
        // direction.
        if (direction == Vector3(0.0f))
            direction = glm::normalize(pose.rotation * Vector3(0, 0, 1));
    }
}

Vector3 CameraMath::ViewportToScreen(const FloatRect& r, const Vector3& v) {
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 CameraMath::ScreenToViewport(const FloatRect& r, const Vector3& s) {
    // An empty rectangle divides by 1, which keeps the result finite.
    const float w = r.width != 0 ? r.width : 1, h = r.height != 0 ? r.height : 1;
    return {(s.x - r.x) / w, (s.y - r.y) / h, s.z};
}

}  // namespace engine
