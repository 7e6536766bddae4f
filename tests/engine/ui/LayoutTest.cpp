/*
 * Checks where the layout groups put their children and how preferred sizes travel upward from
 * text and layout elements. Tests build a small tree under a canvas, trigger a rebuild and compare
 * each child's place with hand-computed numbers. LayoutRebuilder::ForceRebuildLayoutImmediate
 * gives the result at once, while stepping the world shows that a change alone is enough to
 * schedule a rebuild. Places are measured from the parent's top-left corner with y pointing down,
 * unlike the y-up coordinates of the transforms.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using uitest::UiWorld;

// Offsets of a child's edges from its parent's top-left corner: (left, top, width, height).
Vector4 Place(const RectTransform& child) {
    // Corners run clockwise from the bottom left: 0 is bottom-left, 1 top-left, 2 top-right. World
    // y points up, so the top offset is the parent's y minus the child's. The differences are true
    // widths and heights only for rects that are not rotated.
    auto parent = child.parentRectTransform()->GetWorldCorners();
    auto c = child.GetWorldCorners();
    return {c[1].x - parent[1].x, parent[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

void ExpectPlace(const RectTransform& child, Vector4 expected) {
    Vector4 p = Place(child);
    // Puts the child's name in any failure message, since the expectations below would otherwise
    // all point at this helper.
    SCOPED_TRACE(child.gameObject()->name());
    EXPECT_NEAR(p.x, expected.x, 1e-3f);
    EXPECT_NEAR(p.y, expected.y, 1e-3f);
    EXPECT_NEAR(p.z, expected.z, 1e-3f);
    EXPECT_NEAR(p.w, expected.w, 1e-3f);
}

struct LayoutTest : ::testing::Test {
    UiWorld ui;
    RectTransform* root = nullptr;
    void SetUp() override { root = ui.MakeCanvas()->rectTransform(); }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    auto* panel = UiWorld::Rect(root, "Panel", {0, 0}, {200, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected places show: A starts at (10, 5), and
    // the right-aligned case keeps 20 free on the right.
    group->SetPadding({10, 20, 5, 0});
    group->SetSpacing(4);
    // With forced expansion off, spare room is not shared out among the children, so they stay
    // packed together and the alignment decides where the stack sits.
    group->SetChildForceExpandHeight(false);
    group->SetChildForceExpandWidth(false);
    auto* a = UiWorld::Rect(panel, "A", {0, 0}, {50, 30});
    auto* b = UiWorld::Rect(panel, "B", {0, 0}, {80, 40});
    auto* hidden = UiWorld::Rect(panel, "Hidden", {0, 0}, {80, 40});
    hidden->gameObject()->SetActive(false);
    auto* ignored = UiWorld::Rect(panel, "Ignored", {0, 0}, {10, 10});
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    ExpectPlace(*a, {10, 5, 50, 30});
    // B's top is 5 padding + 30 for A + 4 spacing = 39. Hidden and Ignored add neither size nor an
    // extra gap, which the preferred height of 79 confirms.
    ExpectPlace(*b, {10, 39, 80, 40});
    EXPECT_FLOAT_EQ(group->preferredHeight(), 5 + 30 + 4 + 40);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 80 + 20);

    group->SetChildAlignment(TextAnchor::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // The stack is 30 + 4 + 40 = 74 tall and rests on the bottom, as the bottom padding is 0. Each
    // child is aligned to the right by its own width: A starts at 130 and B at 100.
    ExpectPlace(*a, {200 - 20 - 50, 300 - 74, 50, 30});
    ExpectPlace(*b, {200 - 20 - 80, 300 - 40, 80, 40});
}

TEST_F(LayoutTest, ControlledChildrenShareTheSpareRoomByFlexibleSize) {
    auto* bar = UiWorld::Rect(root, "Bar", {0, 0}, {300, 50});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    // Keeps Icon, which has no flexible width, at its preferred 50. The spare room then goes to
    // Label and Tail alone.
    group->SetChildForceExpandWidth(false);
    auto* icon = UiWorld::Rect(bar, "Icon", {0, 0}, {1, 1});
    auto* e = icon->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(50);
    auto* label = UiWorld::Rect(bar, "Label", {0, 0}, {1, 1});
    auto* le = label->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(100);
    le->SetFlexibleWidth(1);
    auto* tail = UiWorld::Rect(bar, "Tail", {0, 0}, {1, 1});
    auto* te = tail->gameObject()->AddComponent<LayoutElement>();
    te->SetPreferredWidth(50);
    te->SetFlexibleWidth(3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
    // 100 spare: a quarter to the label, three quarters to the tail.
    ExpectPlace(*icon, {0, 0, 50, 50});
    // The preferred widths add up to 200 of 300. Label gets 100 + 25 and Tail 50 + 75, so both end
    // up 125 wide by different routes.
    ExpectPlace(*label, {50, 0, 125, 50});
    ExpectPlace(*tail, {175, 0, 125, 50});

    // Too narrow for the preferred sizes: children shrink toward their minimum (0 here).
    bar->SetSizeDelta({100, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
    // The bar offers 100 for a preferred total of 200, so each child gets half of its preferred
    // width: 25 for Icon and 50 for Label.
    EXPECT_NEAR(Place(*icon).z, 25, 1e-3f);
    EXPECT_NEAR(Place(*label).z, 50, 1e-3f);
}

// Two cells and one gap take 100 + 10 + 100 = 210, exactly the inner width, so the test also
// covers the boundary where a column just fits. Five cells make three rows, and each row starts 50
// + 5 below the one before: 10, 65, 120.
TEST_F(LayoutTest, GridFillsRowsFromACorner) {
    auto* panel = UiWorld::Rect(root, "Grid", {0, 0}, {230, 400});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({10, 10, 10, 10});
    std::vector<RectTransform*> cells;
    // The cells' own size of 1 by 1 is irrelevant, because the grid imposes its cell size.
    for (int i = 0; i < 5; ++i)
        cells.push_back(UiWorld::Rect(panel, "C" + std::to_string(i), {0, 0}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Two columns fit in 230 - 20.
    ExpectPlace(*cells[0], {10, 10, 100, 50});
    ExpectPlace(*cells[1], {120, 10, 100, 50});
    ExpectPlace(*cells[2], {10, 65, 100, 50});
    ExpectPlace(*cells[4], {10, 120, 100, 50});
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 20 + 3 * 50 + 2 * 5);

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // With one column the second cell lands in the second row. The start corner changes the order
    // of filling, not where the block of cells sits, so the column stays at the left padding.
    ExpectPlace(*cells[1], {10, 65, 100, 50});
    grid->SetConstraintCount(0);  // refused: at least one column
    EXPECT_EQ(grid->constraintCount(), 1);
}

// Sizes flow upward here: the text reports its preferred size, the group adds padding, and the
// fitter applies the sum to the box. Five characters at 10 each plus 16 give a width of 66, and
// one line of 24 plus 8 gives a height of 32.
TEST_F(LayoutTest, ContentSizeFitterAroundAGroupAroundText) {
    auto* box = UiWorld::Rect(root, "Bubble", {0, 0}, {10, 10});
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({8, 8, 4, 4});
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* text = UiWorld::Rect(box, "Text", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);  // fallback metrics: 10 wide, 24 tall
    text->SetText("hello");
    LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    EXPECT_EQ(box->rect().size(), Vector2(16 + 50, 8 + 24));
    ExpectPlace(*text->rectTransform(), {8, 4, 50, 24});

    // A text change is picked up by the next frame's rebuild.
    text->SetText("hello there");
    ui.world.StepFrames(1);
    EXPECT_EQ(box->rect().size(), Vector2(16 + 110, 8 + 24));
    // So is a child that appears.
    auto* more = UiWorld::Rect(box, "More", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    more->SetFontSize(20);
    more->SetText("x");
    ui.world.StepFrames(1);
    // The group stacks vertically, so heights add up (24 + 24) while the width follows the widest
    // child, still the 110 of the first text.
    EXPECT_EQ(box->rect().size(), Vector2(16 + 110, 8 + 48));
    more->gameObject()->SetActive(false);
    ui.world.StepFrames(1);
    EXPECT_EQ(box->rect().size(), Vector2(16 + 110, 8 + 24));
}

TEST_F(LayoutTest, LayoutElementsByPriority) {
    auto* rt = UiWorld::Rect(root, "E", {0, 0}, {10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("abcd");
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 40);
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();  // priority 1 beats the text's 0
    e->SetPreferredWidth(15);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 15);
    e->SetMinWidth(30);  // preferred never below min
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 30);
    // A disabled element no longer takes part, so the text's own width of 4 × 10 counts again.
    e->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(*rt), 0);
}

// A group writes positions only when it is laid out, not on each frame. That lets an animation
// move a child, but the offset is lost at the next rebuild, as the size change at the end shows.
TEST_F(LayoutTest, ATweenedPositionUnderAGroupIsLeftAloneUntilTheLayoutChanges) {
    auto* panel = UiWorld::Rect(root, "Panel", {0, 0}, {200, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* a = UiWorld::Rect(panel, "A", {0, 0}, {50, 30});
    ui.world.StepFrames(1);
    Vector2 laidOut = a->anchoredPosition();
    a->SetAnchoredPosition(laidOut + Vector2(40, 0));  // an animation nudges it
    ui.world.StepFrames(3);
    EXPECT_EQ(a->anchoredPosition(), laidOut + Vector2(40, 0));
    a->SetSizeDelta({50, 60});  // a size change lays the group out again
    ui.world.StepFrames(1);
    // Only x is compared, because the new height can legitimately shift the anchored position
    // vertically.
    EXPECT_EQ(a->anchoredPosition().x, laidOut.x);
}

}  // namespace
}  // namespace engine
