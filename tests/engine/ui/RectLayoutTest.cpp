/*
 * Checks the rectangle arithmetic behind UI placement with plain values, without a world or
 * canvas. A table of anchor setups covers size and pivot position, and further tests cover edge
 * offsets, the local rect, and the hit and overlap rules of Rect.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

// Anchors and pivot are fractions, of the parent and of the rect itself, while positions and sizes
// are in units. The table fills this struct by position, so the fields must keep their order.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect parent;
    Vector2 expectSize;
    Vector2 expectPivotInParent;
};

TEST(RectLayout, AnchorsAndPivotPlaceTheRect) {
    // The origin is in the parent's centre: x runs from -400 to 400 and y from -300 to 300.
    const Rect parent(-400, -300, 800, 600);
    // For the top-left case the anchor point is (-400, 300), and adding (10, -20) gives (-390,
    // 280). When stretched, the size delta is added to the anchored span: 800 - 20 = 780. In the
    // right half the anchors span x 0 to 400, and a pivot of 1 picks the right end, 400.
    const AnchorCase cases[] = {
        {"centre, fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         parent,
         {100, 50},
         {0, 0}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         parent,
         {100, 50},
         {-390, 280}},
        {"stretch all, inset 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         parent,
         {780, 580},
         {0, 0}},
        {"bottom strip, pivot bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 5},
         {0, 40},
         parent,
         {800, 40},
         {0, -295}},
        {"right half", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, parent, {400, 600}, {400, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 size = RectLayout::Size(c.parent.size(), c.anchorMin, c.anchorMax, c.sizeDelta);
        EXPECT_FLOAT_EQ(size.x, c.expectSize.x);
        EXPECT_FLOAT_EQ(size.y, c.expectSize.y);
        Vector2 p = RectLayout::AnchorReference(c.parent, c.anchorMin, c.anchorMax, c.pivot) +
                    c.anchoredPosition;
        EXPECT_FLOAT_EQ(p.x, c.expectPivotInParent.x);
        EXPECT_FLOAT_EQ(p.y, c.expectPivotInParent.y);
    }
}

TEST(RectLayout, OffsetsRoundTrip) {
    // The pivot is off centre and differs per axis, so mixing up x and y or the two edges would
    // show.
    Vector2 pivot{0.25f, 0.75f}, pos{12, -7}, delta{30, 44};
    Vector2 omin = RectLayout::OffsetMin(pos, delta, pivot);
    Vector2 omax = RectLayout::OffsetMax(pos, delta, pivot);
    EXPECT_FLOAT_EQ(omax.x - omin.x, 30);
    EXPECT_FLOAT_EQ(omax.y - omin.y, 44);
    Vector2 pos2, delta2;
    RectLayout::FromOffsets(omin, omax, pivot, pos2, delta2);
    EXPECT_FLOAT_EQ(pos2.x, pos.x);
    EXPECT_FLOAT_EQ(pos2.y, pos.y);
    EXPECT_FLOAT_EQ(delta2.x, delta.x);
    EXPECT_FLOAT_EQ(delta2.y, delta.y);
}

TEST(RectLayout, LocalRectPutsThePivotAtTheOrigin) {
    Rect r = RectLayout::LocalRect({200, 100}, {0.25f, 1});
    // The corner is minus pivot times size: -0.25 × 200 = -50 and -1 × 100 = -100. The rect
    // therefore ends at x 150 and y 0, which puts the origin on its top edge.
    EXPECT_EQ(r, Rect(-50, -100, 200, 100));
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({150, -100}));  // edges hit
    EXPECT_FALSE(r.Contains({150.5f, -50}));
}

TEST(Rect, IntersectionOfDisjointRectsIsEmpty) {
    Rect a(0, 0, 10, 10), b(20, 20, 5, 5);
    EXPECT_FALSE(a.Overlaps(b));
    // The gap from 10 to 20 must give a width of 0, not -10.
    EXPECT_EQ(a.Intersection(b).width, 0);
    EXPECT_EQ(a.Intersection(Rect(5, 5, 10, 10)), Rect(5, 5, 5, 5));
}

}  // namespace
}  // namespace engine
