/*
 * Checks the triangles that BuildImageMesh makes for simple, filled, sliced and tiled images,
 * without drawing anything. Each test starts from Shape, changes a few fields, builds the mesh and
 * compares corner positions, texture coordinates or total area with values worked out by hand.
 * Area and Covers read the index list in threes and accept either winding. Several checks rely on
 * the vertex order within a quad: the first is its minimum corner and the third the opposite one.
 */
#include "frontend/ui/ImageGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace frontend {
namespace {

using Type = engine::Image::Type;
using Fill = engine::Image::FillMethod;

// Half the absolute cross product of two edges, summed over the triangles. Overlapping triangles
// are counted twice, so a total equal to the rectangle's area also argues against overlaps. An
// empty mesh gives 0.
float Area(const UiMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const engine::Vector2 p = m.vertices[m.indices[i]].position;
        const engine::Vector2 q = m.vertices[m.indices[i + 1]].position;
        const engine::Vector2 r = m.vertices[m.indices[i + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// The rectangle is centred on the origin, x from -50 to 50 and y from -25 to 25, which is where
// the 5000 in the area checks comes from.
ImageShape Shape(Type type) {
    ImageShape s;
    s.rect = {-50, -25, 100, 50};
    s.type = type;
    return s;
}

TEST(ImageGeometryTest, ASimpleImageIsOneQuadOverItsRect) {
    const UiMesh m = BuildImageMesh(Shape(Type::Simple));
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(Area(m), 5000);
    EXPECT_EQ(m.vertices[0].position, engine::Vector2(-50, -25));
    EXPECT_EQ(m.vertices[0].uv, engine::Vector2(0, 0));
    EXPECT_EQ(m.vertices[2].uv, engine::Vector2(1, 1));
}

TEST(ImageGeometryTest, AnEmptyRectDrawsNothing) {
    ImageShape s = Shape(Type::Simple);
    s.rect.width = 0;
    EXPECT_TRUE(BuildImageMesh(s).indices.empty());
}

// min and max are opposite corners of the part that should be drawn.
struct LinearCase {
    Fill method;
    int origin;
    float amount;
    engine::Vector2 min, max;
};

void PrintTo(const LinearCase& c, std::ostream* os) {
    *os << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount;
}

class LinearFillTest : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearFillTest, CoversItsShareFromItsOrigin) {
    const LinearCase c = GetParam();
    ImageShape s = Shape(Type::Filled);
    s.fillMethod = c.method;
    s.fillOrigin = c.origin;
    s.fillAmount = c.amount;
    const UiMesh m = BuildImageMesh(s);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.vertices[0].position, c.min);
    EXPECT_EQ(m.vertices[2].position, c.max);
    // The texture is cut, not squeezed.
    EXPECT_FLOAT_EQ(m.vertices[0].uv.x, (c.min.x + 50) / 100);
    // With a horizontal fill of 0.25 from origin 1, the piece starts at x = 25, so its u starts at
    // (25 + 50) / 100 = 0.75 and not at 0.
    EXPECT_FLOAT_EQ(m.vertices[2].uv.y, (c.max.y + 25) / 50);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, LinearFillTest,
    ::testing::Values(LinearCase{Fill::Horizontal, 0, 0.25f, {-50, -25}, {-25, 25}},
                      LinearCase{Fill::Horizontal, 1, 0.25f, {25, -25}, {50, 25}},
                      LinearCase{Fill::Vertical, 0, 0.5f, {-50, -25}, {50, 0}},
                      LinearCase{Fill::Vertical, 1, 0.5f, {-50, 0}, {50, 25}}));

struct RadialCase {
    Fill method;
    int origin;
    bool clockwise;
    float amount;
    engine::Vector2 inside;   // a point that must be covered
    engine::Vector2 outside;  // one that must not
};

void PrintTo(const RadialCase& c, std::ostream* os) {
    *os << "method " << int(c.method) << " origin " << c.origin
        << (c.clockwise ? " clockwise " : " counter-clockwise ") << c.amount;
}

// A point is inside a triangle when it does not lie on different sides of its edges. A point
// exactly on an edge gives 0, which is neither sign, and so counts as covered.
bool Covers(const UiMesh& m, engine::Vector2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const engine::Vector2 a = m.vertices[m.indices[i]].position;
        const engine::Vector2 b = m.vertices[m.indices[i + 1]].position;
        const engine::Vector2 c = m.vertices[m.indices[i + 2]].position;
        auto side = [](engine::Vector2 u, engine::Vector2 v, engine::Vector2 w) {
            return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, SweepsFromItsOriginInItsDirection) {
    const RadialCase c = GetParam();
    ImageShape s = Shape(Type::Filled);
    // A square is used because its symmetry makes the swept share equal to the area share in these
    // cases: half of a quarter turn about a corner ends on the diagonal and covers exactly half.
    // On an oblong, some partial sweeps would cover a different share.
    s.rect = {-50, -50, 100, 100};
    s.fillMethod = c.method;
    s.fillOrigin = c.origin;
    s.fillClockwise = c.clockwise;
    s.fillAmount = c.amount;
    const UiMesh m = BuildImageMesh(s);
    EXPECT_NEAR(Area(m), 10000 * c.amount, 10000 * 0.01f);
    EXPECT_TRUE(Covers(m, c.inside));
    EXPECT_FALSE(Covers(m, c.outside));
}

// Origin 2 of the full turn is the top, so a clockwise half covers the right side. In the last
// case the fill is complete whatever its origin, so the outside point (60, 60) lies beyond the
// rectangle itself.
INSTANTIATE_TEST_SUITE_P(
    Fills, RadialFillTest,
    ::testing::Values(
        // A full turn from the bottom, clockwise: a quarter covers the lower left.
        RadialCase{Fill::Radial360, 0, true, 0.25f, {-30, -30}, {30, -30}},
        RadialCase{Fill::Radial360, 0, false, 0.25f, {30, -30}, {-30, -30}},
        RadialCase{Fill::Radial360, 2, true, 0.5f, {30, 0}, {-30, 0}},
        // Half turns about the bottom edge: clockwise starts on the left.
        RadialCase{Fill::Radial180, 0, true, 0.5f, {-30, 10}, {30, 10}},
        RadialCase{Fill::Radial180, 0, false, 0.5f, {30, 10}, {-30, 10}},
        // Quarter turns about the bottom-left corner: clockwise starts at the top.
        RadialCase{Fill::Radial90, 0, true, 0.5f, {-40, 30}, {30, -40}},
        RadialCase{Fill::Radial90, 0, false, 0.5f, {30, -40}, {-40, 30}},
        RadialCase{Fill::Radial360, 1, true, 1.0f, {40, 40}, {60, 60}}));

TEST(ImageGeometryTest, NothingFilledDrawsNothingAndOverfillIsWhole) {
    ImageShape s = Shape(Type::Filled);
    s.fillAmount = 0;
    EXPECT_TRUE(BuildImageMesh(s).indices.empty());
    s.fillAmount = 7;
    EXPECT_NEAR(Area(BuildImageMesh(s)), 5000, 1);
    // NaN compares false with everything, so it can slip through an ordinary range check; it has
    // to count as nothing filled.
    s.fillAmount = std::nanf("");
    EXPECT_TRUE(BuildImageMesh(s).indices.empty());
}

TEST(ImageGeometryTest, SlicedCornersKeepTheirSizeAndTheCentreMayBeLeftOut) {
    ImageShape s = Shape(Type::Sliced);
    s.border = {10, 10, 10, 10};
    s.borderUv = {0.25f, 0.25f, 0.25f, 0.25f};
    UiMesh m = BuildImageMesh(s);
    // A grid of three by three pieces, each with four vertices of its own. Vertex 2 is the inner
    // corner of the first piece: (-50 + 10, -25 + 10) = (-40, -15).
    ASSERT_EQ(m.vertices.size(), 9u * 4);
    // The bottom-left corner piece is the border's size with the border's part of the texture.
    EXPECT_EQ(m.vertices[2].position, engine::Vector2(-40, -15));
    EXPECT_EQ(m.vertices[2].uv, engine::Vector2(0.25f, 0.25f));
    EXPECT_FLOAT_EQ(Area(m), 5000);
    s.fillCenter = false;
    m = BuildImageMesh(s);
    EXPECT_EQ(m.vertices.size(), 8u * 4);
    // The centre is what the borders leave over, 100 - 20 = 80 wide and 50 - 20 = 30 high.
    EXPECT_FLOAT_EQ(Area(m), 5000 - 80 * 30);
}

TEST(ImageGeometryTest, BordersWiderThanTheRectShrinkTogether) {
    ImageShape s = Shape(Type::Sliced);
    s.rect = {0, 0, 20, 20};
    // Two borders of 20 need 40 where only 20 is available, so they have to shrink to fit. If they
    // kept their size, the pieces would overlap or stick out, and the area or the x limits below
    // would show it.
    s.border = {20, 20, 20, 20};
    const UiMesh m = BuildImageMesh(s);
    EXPECT_FLOAT_EQ(Area(m), 400);
    for (const UiVertex& v : m.vertices) {
        EXPECT_GE(v.position.x, 0);
        EXPECT_LE(v.position.x, 20);
    }
}

TEST(ImageGeometryTest, TilesRepeatAndTheLastOnesAreCut) {
    ImageShape s = Shape(Type::Tiled);
    s.rect = {0, 0, 25, 10};
    s.tileSize = {10, 10};
    const UiMesh m = BuildImageMesh(s);
    // A width of 25 holds two whole tiles of 10 and half of a third, so there are three quads.
    // Index 4 * 2 + 2 is the far corner of the third one.
    ASSERT_EQ(m.vertices.size(), 3u * 4);
    EXPECT_FLOAT_EQ(Area(m), 250);
    EXPECT_FLOAT_EQ(m.vertices[4 * 2 + 2].uv.x, 0.5f);  // half of the last tile
}

// One quad per tile would mean 1e10 quads. The count is held to 4096, yet the mesh must still
// cover the whole rectangle; the tolerance of a thousandth leaves room for float rounding in the
// sum.
TEST(ImageGeometryTest, TinyTilesInAHugeRectAreCapped) {
    ImageShape s = Shape(Type::Tiled);
    s.rect = {0, 0, 100000, 100000};
    s.tileSize = {1, 1};
    const UiMesh m = BuildImageMesh(s);
    EXPECT_LE(m.vertices.size(), 4u * 4096);
    EXPECT_NEAR(Area(m), 1e10f, 1e10f * 1e-3f);
}

}  // namespace
}  // namespace frontend
