/*
 * Checks how SmoothLine fills a line with extra points: how many it adds for a segment size, where
 * they lie, and what it does with sizes that make no sense. The input points stay in the output,
 * and the added ones lie between them on a curve.
 */
#include "game/utils/LineSmoother.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector3;

// The whole segments that fit between two neighbours give the number of parts, and one point fewer
// is inserted. A gap of 2.5 gives 2 parts and 1 point, while 1.9 gives 1 part and none. In the
// last case the gaps of 3 and 0.5 add 2 and 0 to the 3 inputs, making 5.
TEST(LineSmoother, PointCounts) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        float segment;
        size_t count;
    } cases[] = {
        {"empty", {}, 0.1f, 0},
        {"one point", {{1, 2, 3}}, 0.1f, 1},
        {"2.5 segments apart: one inserted", {{0, 0, 0}, {2.5f, 0, 0}}, 1, 3},
        {"closer than two segments: none", {{0, 0, 0}, {1.9f, 0, 0}}, 1, 2},
        {"exactly 4 segments: three inserted", {{0, 0, 0}, {0, 0, 4}}, 1, 5},
        {"two pairs", {{0, 0, 0}, {3, 0, 0}, {3, 0, 0.5f}}, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineSmoother::SmoothLine(c.points, c.segment).size(), c.count);
    }
}

TEST(LineSmoother, KeepsInputPointsAndInsertsOnTheCurve) {
    std::vector<Vector3> in{{0, 0, 0}, {2.5f, 0, 0}};
    auto out = LineSmoother::SmoothLine(in, 1);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], in[0]);
    EXPECT_EQ(out[2], in[1]);
    // Two points make a straight curve: the inserted point is at the middle time.
    EXPECT_FLOAT_EQ(out[1].x, 1.25f);
    EXPECT_FLOAT_EQ(out[1].y, 0);

    // Through a corner the inserted points bend smoothly and stay between the ends.
    std::vector<Vector3> corner{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    out = LineSmoother::SmoothLine(corner, 1);
    // Each side is 4 long and gets 3 inserted points, so 3 + 3 + 3 = 9 and the inputs land at
    // indexes 0, 4 and 8.
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[4], corner[1]);
    EXPECT_EQ(out[8], corner[2]);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_GT(out[i].x, out[i - 1].x);
        EXPECT_LT(out[i].y, 0.0f + 1e-6f);  // the curve swings out before the corner
    }
}

TEST(LineSmoother, NonPositiveSegmentSizeReturnsThePointsUnchanged) {
    std::vector<Vector3> in{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // NaN is in the list because it compares false with everything, so a plain test for seg <= 0
    // would let it through.
    for (float seg : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_EQ(LineSmoother::SmoothLine(in, seg), in);
    }
}

TEST(LineSmoother, TinySegmentSizeIsBounded) {
    auto out = LineSmoother::SmoothLine({{0, 0, 0}, {1, 0, 0}}, 1e-30f);
    // The unbounded count would be about 1e30. The pair is cut into at most 100000 parts, which
    // makes 100001 points with both ends.
    EXPECT_EQ(out.size(), 100001u);
}

}  // namespace
}  // namespace game
