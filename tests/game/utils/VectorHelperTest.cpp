/*
 * Checks plane geometry on coordinates small enough to verify by hand. Turn direction comes first,
 * then segment crossing, where two functions share one table and must agree on each row. Polygon
 * tests and ground-plane turns follow, the latter working in x and z with y as height.
 */
#include "game/utilities/VectorHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(VectorHelperTest, OrientationOfThreePoints) {
    EXPECT_EQ(VectorHelper::Orientation({0, 0}, {1, 1}, {2, 2}), 0);
    EXPECT_EQ(VectorHelper::Orientation({0, 0}, {0, 1}, {1, 1}), 1);  // clockwise
    EXPECT_EQ(VectorHelper::Orientation({0, 0}, {1, 0}, {1, 1}), 2);  // counter-clockwise
}

struct SegmentCase {
    Vector2 p1, q1, p2, q2;
    bool meet;
};

class VectorHelperIntersectTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(VectorHelperIntersectTest, SegmentsMeet) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(VectorHelper::DoIntersect(c.p1, c.q1, c.p2, c.q2), c.meet);
    EXPECT_EQ(VectorHelper::CheckIntersect(c.p1, c.q1, c.p2, c.q2), c.meet);
}

// In the collinear rows each triple of points has orientation 0, so only comparing their extents
// tells the separate pair from the overlapping one.
INSTANTIATE_TEST_SUITE_P(
    Table, VectorHelperIntersectTest,
    ::testing::Values(SegmentCase{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},     // crossing
                      SegmentCase{{0, 0}, {1, 1}, {2, 2}, {3, 3}, false},    // collinear apart
                      SegmentCase{{0, 0}, {2, 2}, {1, 1}, {3, 3}, true},     // collinear overlap
                      SegmentCase{{0, 0}, {2, 0}, {2, 0}, {3, 5}, true},     // touching ends
                      SegmentCase{{0, 0}, {1, 0}, {0, 1}, {1, 1}, false}));  // parallel

TEST(VectorHelperTest, PointInPolygonByEvenOddRule) {
    const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(VectorHelper::IsPointInPolygon({2, 2}, square));
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({5, 2}, square));
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({-1, -1}, square));

    // A "U": the notch is inside the bounding box but outside the shape.
    const std::vector<Vector2> u{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    // A ray to the right from (3, 4) crosses the edges at x = 4 and 6, an even count, so it is
    // outside. From (1, 4) it crosses three.
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({3, 4}, u));
    EXPECT_TRUE(VectorHelper::IsPointInPolygon({1, 4}, u));

    const std::vector<Vector2> line{{0, 0}, {4, 4}};
    // Two points enclose no area, so even a point on the line is outside.
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({2, 2}, line));
}

TEST(VectorHelperTest, LeftAndTurnsOnTheGroundPlane) {
    const Vector3 forward{0, 0, 1};
    EXPECT_TRUE(VectorHelper::IsLeft(forward, {-1, 0, 1}));
    EXPECT_FALSE(VectorHelper::IsLeft(forward, {1, 0, 1}));

    // Positive angles turn from +z towards +x. The tolerance absorbs float error in the sine and
    // cosine.
    const Vector3 right = VectorHelper::RotateVector(forward, 90.0f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.z, 0.0f, 1e-6f);
    const Vector3 left = VectorHelper::RotateVector({0, 2, 1}, -90.0f);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(left.y, 2.0f);
}

}  // namespace
}  // namespace game
