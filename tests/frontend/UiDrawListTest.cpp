/*
 * Checks which UI graphics are drawn, in what order and cut to what area. Each test builds a small
 * tree of canvases and images in its own world through the fixture's helpers, then brings the
 * canvases up to date and collects the draw items. The items come as one flat list, back to front,
 * so the tests compare either the names in it or the clip, overlay and camera of single entries.
 */
#include "frontend/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace frontend {
namespace {

class UiDrawListTest : public ::testing::Test {
protected:
    // The fixed size is what the pixel numbers in the tests rest on: the middle of the screen is
    // (400, 300).
    UiDrawListTest() { engine::Screen::SetResolution(800, 600); }

    engine::Canvas* Canvas(const std::string& name, int order) {
        auto* go = engine::GameObject::Create(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingOrder(order);
        return c;
    }
    engine::Image* Image(engine::RectTransform* parent, const std::string& name,
                         engine::Vector2 size = {100, 100}) {
        auto* rt = engine::RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        return rt->gameObject()->AddComponent<engine::Image>();
    }
    std::vector<std::string> Order() {
        // Changes made since the last update, such as new sizes or sorting orders, have to be
        // worked into the layout before the items are collected.
        engine::Canvas::ForceUpdateCanvases();
        std::vector<std::string> names;
        for (const UiDrawItem& item : CollectUiDrawItems(*engine::UISystem::Of(&world)))
            names.push_back(item.graphic->gameObject()->name());
        return names;
    }
    // The items point at graphics owned by the world, so they are good only while those objects
    // exist.
    std::vector<UiDrawItem> Items() {
        engine::Canvas::ForceUpdateCanvases();
        return CollectUiDrawItems(*engine::UISystem::Of(&world));
    }

    engine::testing::TestWorld world;
};

TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    engine::Canvas* front = Canvas("Front", 2);
    engine::Canvas* back = Canvas("Back", 1);
    engine::Image* a = Image(back->rectTransform(), "A");
    Image(a->rectTransform(), "A child");
    Image(back->rectTransform(), "B");
    Image(front->rectTransform(), "C");
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "A child", "B", "C"}));
    // Order 0 now lies below the other canvas's 1, so C moves from last to first.
    front->SetSortingOrder(0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "A", "A child", "B"}));
}

TEST_F(UiDrawListTest, ANestedCanvasThatOverridesSortingDrawsInItsOwnOrder) {
    engine::Canvas* root = Canvas("Root", 0);
    Image(root->rectTransform(), "Before");
    auto* nested =
        Image(root->rectTransform(), "Popup")->gameObject()->AddComponent<engine::Canvas>();
    // Popup sits between Before and After in the hierarchy; with its own order of 10 against the
    // root's 0, it leaves that place and is drawn last.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    Image(root->rectTransform(), "After");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Before", "After", "Popup"}));
}

TEST_F(UiDrawListTest, HiddenAndInvisibleElementsAreLeftOut) {
    engine::Canvas* root = Canvas("Root", 0);
    Image(root->rectTransform(), "Shown");
    Image(root->rectTransform(), "Inactive")->gameObject()->SetActive(false);
    Image(root->rectTransform(), "Disabled")->SetEnabled(false);
    Image(root->rectTransform(), "Clear")->SetColor({1, 1, 1, 0});
    engine::Image* faded = Image(root->rectTransform(), "Faded group");
    // An alpha of 0 on the group hides the image on the same object as well as the child below it.
    faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    Image(faded->rectTransform(), "Under the faded group");
    auto* off = Image(root->rectTransform(), "Under a disabled canvas");
    off->gameObject()->AddComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Shown"}));
}

TEST_F(UiDrawListTest, MasksClipWhatIsBelowThem) {
    engine::Canvas* root = Canvas("Root", 0);
    // Centred on (400, 300), the mask covers x from 300 to 500 and y from 250 to 350, which gives
    // the clip edges checked below.
    engine::Image* viewport = Image(root->rectTransform(), "Viewport", {200, 100});
    auto* mask = viewport->gameObject()->AddComponent<engine::Mask>();
    engine::Image* inner = Image(viewport->rectTransform(), "Inner", {50, 50});
    Image(inner->rectTransform(), "Deeper", {500, 500});
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].clip.has_value());  // the mask's own graphic
    ASSERT_TRUE(items[1].clip.has_value());
    EXPECT_FLOAT_EQ(items[1].clip->xMin(), 300);
    EXPECT_FLOAT_EQ(items[1].clip->yMax(), 350);
    ASSERT_TRUE(items[2].clip.has_value());
    // Deeper is far larger than the mask and its parent, yet its clip is the mask's rectangle
    // unchanged: a plain parent does not narrow it.
    EXPECT_EQ(*items[2].clip, *items[1].clip);
    // A mask that hides its own graphic still clips.
    mask->SetShowMaskGraphic(false);
    items = Items();
    // The mask's own image has dropped out, so Inner moves up to index 0.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, inner);
    EXPECT_TRUE(items[0].clip.has_value());
}

TEST_F(UiDrawListTest, OverlaysArePlacedInScreenPixels) {
    engine::Canvas* root = Canvas("Root", 0);
    Image(root->rectTransform(), "A");
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].overlay);
    EXPECT_EQ(items[0].camera, nullptr);
    engine::Vector2 s;
    // With no camera the point is already in pixels: x and y pass straight through and z is
    // dropped.
    ASSERT_TRUE(UiWorldToScreen(nullptr, {12, 34, 5}, s));
    EXPECT_EQ(s, engine::Vector2(12, 34));
}

}  // namespace
}  // namespace frontend
