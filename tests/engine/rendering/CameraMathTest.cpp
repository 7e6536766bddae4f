/*
 * Checks the conversions between world, viewport and screen points, view rays and matrices, using
 * a lens and a pose without a scene. Viewport points run from 0 to 1 across the view, with z
 * holding the distance along the camera's forward. Fixed points pin down the conventions first;
 * round trips and the matrix path are then compared with the point functions for perspective and
 * orthographic lenses.
 */
#include "engine/rendering/CameraMath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct LensCase {
    bool orthographic;
    CameraPose pose;
};

// Covers a perspective camera at the origin, one both moved and turned, and an orthographic one
// pitched by 90 degrees, so a mistake in applying position or rotation cannot hide behind an
// identity pose.
const LensCase kCases[] = {
    {false, {}},
    {false, {{1, 2, -3}, QuaternionMath::Euler(20, 35, 0)}},
    {true, {{0, 5, 0}, QuaternionMath::Euler(90, 0, 0)}},
};

TEST(CameraMath, CentreOfViewIsStraightAhead) {
    CameraLens lens;
    const CameraPose pose{{0, 1, 0}, QuaternionMath::Euler(0, 90, 0)};  // looking along +X
    ExpectNear(CameraMath::WorldToViewportPoint(lens, pose, {10, 1, 0}), {0.5f, 0.5f, 10});
    // Left-handed: right of a camera facing +X is -Z.
    EXPECT_GT(CameraMath::WorldToViewportPoint(lens, pose, {10, 1, -1}).x, 0.5f);
    EXPECT_GT(CameraMath::WorldToViewportPoint(lens, pose, {10, 2, 0}).y, 0.5f);
    EXPECT_LT(CameraMath::WorldToViewportPoint(lens, pose, {-10, 1, 0}).z, 0);  // behind
}

TEST(CameraMath, ViewportEdgesFollowFieldOfView) {
    CameraLens lens;
    lens.fieldOfView = 90;
    lens.aspect = 2;
    const CameraPose pose;
    // tan(45) = 1: at distance 4 the top edge is 4 up, the right edge 8 across.
    ExpectNear(CameraMath::WorldToViewportPoint(lens, pose, {0, 4, 4}), {0.5f, 1, 4});
    ExpectNear(CameraMath::WorldToViewportPoint(lens, pose, {8, 0, 4}), {1, 0.5f, 4});
    lens.orthographic = true;
    lens.orthographicSize = 3;
    // An orthographic size of 3 is half the height, and an aspect of 2 makes half the width 6, so
    // (6, -3) is the lower right corner. The depth of 9 passes through without scaling x or y.
    ExpectNear(CameraMath::WorldToViewportPoint(lens, pose, {6, -3, 9}), {1, 0, 9});
}

TEST(CameraMath, ScreenPointAndRayInvertEachOther) {
    const FloatRect pixels(0, 0, 1280, 720);
    for (const LensCase& c : kCases) {
        CameraLens lens;
        lens.orthographic = c.orthographic;
        lens.aspect = pixels.width / pixels.height;
        for (const Vector3& world :
             {Vector3(0.3f, 0.2f, 6), Vector3(-2, 1, 12), Vector3(1, -1, 3)}) {
            const Vector3 p = c.pose.position + c.pose.rotation * world;  // in front of it
            const Vector3 screen = CameraMath::ViewportToScreen(
                pixels, CameraMath::WorldToViewportPoint(lens, c.pose, p));
            Vector3 origin, dir;
            const Vector3 vp = CameraMath::ScreenToViewport(pixels, screen);
            CameraMath::ViewportPointToRay(lens, c.pose, {vp.x, vp.y}, origin, dir);
            EXPECT_NEAR(glm::length(dir), 1, 1e-5f);
            // The ray passes through the point.
            const float along = glm::dot(p - origin, dir);
            ExpectNear(origin + dir * along, p);
            // And screen -> world at the reported depth gives the point back.
            ExpectNear(CameraMath::ViewportToWorldPoint(lens, c.pose, vp), p);
        }
    }
}

TEST(CameraMath, MatricesAgreeWithPointFunctions) {
    for (const LensCase& c : kCases) {
        CameraLens lens;
        lens.orthographic = c.orthographic;
        // Vectors are columns, so the view matrix on the right is applied first and the projection
        // second.
        const Matrix4x4 vp = CameraMath::ProjectionMatrix(lens) * CameraMath::ViewMatrix(c.pose);
        const Vector3 p = c.pose.position + c.pose.rotation * Vector3(0.5f, -0.4f, 7);
        const Vector4 clip = vp * Vector4(p, 1);
        const Vector3 ndc = Vector3(clip) / clip.w;
        const Vector3 v = CameraMath::WorldToViewportPoint(lens, c.pose, p);
        // Clip space runs from -1 to 1 after the divide by w, and (ndc + 1) / 2 maps it onto the
        // viewport's 0 to 1.
        EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) / 2, v.y, 1e-4f);
        EXPECT_GT(ndc.z, -1);  // between the planes
        EXPECT_LT(ndc.z, 1);
    }
}

TEST(CameraMath, BadLensStaysFinite) {
    CameraLens lens;
    // A field of view or aspect of 0 would lead to a division by zero in a plain projection
    // formula, and both clip planes are negative and in the wrong order.
    lens.fieldOfView = 0;
    lens.nearClipPlane = -1;
    lens.farClipPlane = -5;
    lens.aspect = 0;
    const Matrix4x4 m = CameraMath::ProjectionMatrix(lens);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_TRUE(std::isfinite(m[i][j]));
    // A point on the camera has depth 0, which a perspective divide cannot use directly.
    const Vector3 v = CameraMath::WorldToViewportPoint(lens, {}, {0, 0, 0});  // on the camera
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

}  // namespace
}  // namespace engine
