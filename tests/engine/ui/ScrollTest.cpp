/*
 * Drives a scroll view with simulated pointer and wheel input and reads back where its content
 * ends up. The fixture builds the view once per test; Drag and Release feed the event system and
 * step the world, so that the ScrollRect moves the content frame by frame. The last test puts a
 * RecyclingListView on the same view and has Rows supply its cells, checking that a long list
 * needs only a handful of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using uitest::UiWorld;

// A 200 x 300 viewport in the middle of an 800 x 600 screen (x 300..500, y 150..450) with a
// content rectangle hanging from its top edge.
struct ScrollFixture : ::testing::Test {
    UiWorld ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        RectTransform* root = ui.MakeCanvas()->rectTransform();
        auto* view = UiWorld::Rect(root, "Scroll View", {0, 0}, {200, 300});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        content = RectTransform::Create("Content", view);
        // Anchors and pivot both lie on the top edge, so the anchored y is the scroll offset
        // itself: 0 at the top and 1000 - 300 = 700 at the bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Moves the pointer in equal steps with a frame after each, so the drag has a speed as well as
    // a distance. The pointer is still down at the end; call Release to let go.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        ui.events->Pointer(PointerAction::Down, from, 0);
        ui.world.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            ui.events->Pointer(PointerAction::Move, from + (to - from) * (float(i) / steps), 0);
            ui.world.StepFrames(1);
        }
    }
    void Release(Vector2 at) {
        ui.events->Pointer(PointerAction::Up, at, 0);
        ui.world.StepFrames(1);
    }
};

TEST_F(ScrollFixture, DraggingMovesTheContentAndNormalizedPositionFollows) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    Drag({400, 200}, {400, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    // The normalized position runs from 1 at the top to 0 at the bottom over the 700 units that
    // can be scrolled, so 200 units down is about 0.714.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 700, 1e-4f);
    Release({400, 400});
    // Drops any speed left over from the drag, so that coasting cannot disturb the positions set
    // next.
    scroll->StopMovement();

    scroll->SetVerticalNormalizedPosition(0);  // the bottom
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 700);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 350);
}

TEST_F(ScrollFixture, ElasticEdgesSpringBackAndClampedEdgesHold) {
    // Dragging down past the top stretches less than the pointer moves...
    Drag({400, 300}, {400, 200});
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100);
    Release({400, 200});
    // ...and springs back once let go.
    ui.world.Advance(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // The same drag as above, now with no stretch allowed: the content must stay at the edge even
    // while the pointer is held down.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({400, 300}, {400, 200});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    Release({400, 200});
}

TEST_F(ScrollFixture, AFlickCoastsAndSlowsDown) {
    Drag({400, 160}, {400, 360}, 4);  // 50 units a frame
    Release({400, 360});
    float released = content->anchoredPosition().y;
    // At 50 units a frame the drag passes 1000 units a second at any rate above 20 frames a
    // second.
    EXPECT_GT(scroll->velocity().y, 1000);
    ui.world.StepFrames(10);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    float v1 = scroll->velocity().y;
    ui.world.StepFrames(10);
    EXPECT_LT(scroll->velocity().y, v1);
    ui.world.Advance(10);
    // An exact zero: the slowdown has to come to a stop, not just fade towards one.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(content->anchoredPosition().y, 700.5f);  // never far past the end

    scroll->SetInertia(false);
    // Back to the top, so that the 100-unit drag has room and no edge pushes the content back.
    scroll->SetVerticalNormalizedPosition(1);
    Drag({400, 160}, {400, 260});
    Release({400, 260});
    float stop = content->anchoredPosition().y;
    ui.world.StepFrames(10);
    EXPECT_NEAR(content->anchoredPosition().y, stop, 0.5f);
}

TEST_F(ScrollFixture, TheWheelScrolls) {
    ui.events->Scroll({400, 300}, {0, -30});  // down the page
    ui.events->Process();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30);
}

// Rows of 40 with a label, counted as they are made and bound.
struct Rows : Behaviour, IRecyclingListDataSource {
    int count = 1000;
    RecyclingListCell* cellTemplate = nullptr;
    int binds = 0;
    int GetNumberOfCells(RecyclingListView&) override { return count; }
    float GetCellViewSize(RecyclingListView&, int) override { return 40; }
    RecyclingListCell* GetCellView(RecyclingListView& list, int index) override {
        RecyclingListCell* cell = list.GetCellView(cellTemplate);
        // The cell may have shown another row before, so the label is written on every bind.
        cell->GetComponentInChildren<Text>(true)->SetText("Row " + std::to_string(index));
        ++binds;
        return cell;
    }
};

TEST_F(ScrollFixture, ARecyclingListOfAThousandRowsKeepsOnlyVisibleRowsAlive) {
    auto* list = scroll->gameObject()->AddComponent<RecyclingListView>();
    // One row's height of margin, so a row just outside the view on either side stays alive.
    list->SetMargin(40);
    auto* cellRt = UiWorld::Rect(content, "Cell", {0, 0}, {200, 40});
    cellRt->gameObject()->AddComponent<Image>();
    UiWorld::Rect(cellRt, "Label", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    auto* cellTemplate = cellRt->gameObject()->AddComponent<RecyclingListCell>();
    // The template is itself a child of the content; switched off, it does not show up as an extra
    // row.
    cellRt->gameObject()->SetActive(false);
    auto* rows = scroll->gameObject()->AddComponent<Rows>();
    // Set before the list gets its data source and reloads, because GetCellView passes this
    // template on.
    rows->cellTemplate = cellTemplate;
    list->SetDataSource(rows);
    list->Reload();

    EXPECT_FLOAT_EQ(list->contentSize(), 40000);
    EXPECT_FLOAT_EQ(content->rect().height, 40000);
    // 300 of view plus a margin of 40 below: rows 0..8 (row 8 starts at 320).
    EXPECT_EQ(list->firstVisibleIndex(), 0);
    EXPECT_EQ(list->lastVisibleIndex(), 8);
    EXPECT_EQ(list->activeCells().size(), 9u);

    // Integer division gives 7, so the limit is 7 + 2 + 2 = 11 cells.
    const int maxAlive = 300 / 40 + 2 * 1 + 2;  // view, margin each side, partial rows
    std::set<int> seenIndices;
    for (int frame = 0; frame < 200; ++frame) {
        // 97 is not a multiple of the row height, so the view's edges cut rows at changing places.
        // After 200 frames the list has moved 19400 units, about 485 rows, still short of the end
        // at 39700.
        ui.events->Scroll({400, 300}, {0, -97});
        ui.world.StepFrames(1);
        auto cells = list->activeCells();
        ASSERT_LE(static_cast<int>(cells.size()), maxAlive);
        for (RecyclingListCell* c : cells) {
            // Every live view shows its own row and sits in sight (or in the margin).
            ASSERT_EQ(c->GetComponentInChildren<Text>()->text(),
                      "Row " + std::to_string(c->dataIndex()));
            // Distance of the row's top below the top of the view. A live row must end after -40
            // and start before 340, which is the view of 300 widened by the margin.
            float top = list->GetCellPosition(c->dataIndex()) - list->scrollPosition();
            ASSERT_GT(top + 40, -40.0f);
            ASSERT_LT(top, 340.0f);
            seenIndices.insert(c->dataIndex());
        }
    }
    EXPECT_GT(list->scrollPosition(), 19000);
    EXPECT_GT(seenIndices.size(), 400u);
    EXPECT_LE(list->createdCellCount(), maxAlive);  // views were reused, not made anew
    EXPECT_GT(rows->binds, 400);

    list->ScrollToIndex(999);  // as far as the end allows
    // Row 999 starts at 39960, but the last position that still fills the view is 39700.
    EXPECT_FLOAT_EQ(list->scrollPosition(), 40000 - 300);
    EXPECT_EQ(list->lastVisibleIndex(), 999);
    EXPECT_NE(list->GetCellViewAtDataIndex(999), nullptr);

    // Fewer rows: the position is clamped to the new length.
    rows->count = 5;
    list->Reload();
    // Five rows are only 200 tall, less than the view, so 0 is the one position left.
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->activeCells().size(), 5u);
    EXPECT_LE(list->createdCellCount(), maxAlive);
}

}  // namespace
}  // namespace engine
