#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

using uitest::UiWorld;

void ExpectCorners(const RectTransform& rt, Vector2 min, Vector2 max) {
    auto c = rt.GetWorldCorners();
    EXPECT_NEAR(c[0].x, min.x, 1e-3f);
    EXPECT_NEAR(c[0].y, min.y, 1e-3f);
    EXPECT_NEAR(c[2].x, max.x, 1e-3f);
    EXPECT_NEAR(c[2].y, max.y, 1e-3f);
}

TEST(RectTransform, AnchorsAndPivotsPlaceRectsAtTwoScreenSizes) {
    UiWorld ui({800, 600});
    Canvas* canvas = ui.MakeCanvas();
    RectTransform* root = canvas->rectTransform();

    // Top-right corner, pivot top-right, 10 px in from both edges.
    auto* badge = RectTransform::Create("Badge", root);
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 50});
    badge->SetAnchoredPosition({-10, -10});
    // A bottom bar stretched across the width, 40 tall, inset 20 on each side.
    auto* bar = RectTransform::Create("Bar", root);
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({-40, 40});
    bar->SetAnchoredPosition({0, 0});
    // A child of the bar, centred in it.
    auto* icon = UiWorld::Rect(bar, "Icon", {0, 0}, {20, 20});

    ExpectCorners(*badge, {690, 540}, {790, 590});
    ExpectCorners(*bar, {20, 0}, {780, 40});
    ExpectCorners(*icon, {390, 10}, {410, 30});

    ui.SetScreen({1024, 768});
    Canvas::ForceUpdateCanvases();
    ExpectCorners(*badge, {914, 708}, {1014, 758});
    ExpectCorners(*bar, {20, 0}, {1004, 40});
    ExpectCorners(*icon, {502, 10}, {522, 30});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(bar->rect().size(), Vector2(984, 40));

    // The same layout at a reference resolution, scaled to a screen twice as big.
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({512, 384});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(root->rect().size(), Vector2(512, 384));
    ExpectCorners(*badge, {1024 - 220, 768 - 120}, {1024 - 20, 768 - 20});
    ExpectCorners(*bar, {40, 0}, {984, 80});
}

TEST(RectTransform, MovingTheTransformIsMovingTheAnchoredPosition) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas()->rectTransform();
    auto* panel = UiWorld::Rect(root, "Panel", {0, 0}, {200, 100});
    auto* child = RectTransform::Create("Child", panel);
    child->SetAnchors({0, 1}, {0, 1});  // top-left of the panel
    child->SetAnchoredPosition({5, -5});
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-95, 45, 0));

    child->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(100, -50));

    // The parent grows: the child keeps its place from the top-left anchor.
    child->SetAnchoredPosition({5, -5});
    panel->SetSizeDelta({300, 200});
    EXPECT_EQ(child->anchoredPosition(), Vector2(5, -5));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-145, 95, 0));

    // Re-parenting keeps the world position; the anchored position is measured anew.
    auto* other = UiWorld::Rect(root, "Other", {100, 0}, {50, 50});
    Vector3 world = child->transform()->position();
    child->transform()->SetParent(other->transform(), true);
    EXPECT_EQ(child->transform()->position(), world);
    other->SetSizeDelta({60, 60});
    EXPECT_EQ(child->transform()->position(), world + Vector3(-5, 5, 0));
}

TEST(RectTransform, OffsetsSizesAndEdges) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas()->rectTransform();
    auto* rt = RectTransform::Create("R", root);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect(), Rect(-380, -270, 760, 540));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -700);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    auto c = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(c[1].y, 600 - 15);  // top edge 15 below the screen top
    EXPECT_FLOAT_EQ(c[0].y, 600 - 75);
}

}  // namespace
}  // namespace engine
