/*
 * Builds one scene with a clipped child, a disabled graphic, a hidden mask and a second canvas,
 * then checks the flat list that UIDrawList::Build makes of it: which graphics appear, in what
 * order, and with what clip, colour and corners.
 */
#include "engine/ui/UIDrawList.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

using uitest::UiWorld;

std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i.graphic->gameObject()->name());
    return out;
}

TEST(UIDrawList, BackToFrontWithColoursAndClips) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas("Main")->rectTransform();
    Graphic* panel = UiWorld::Box(root, "Panel", {0, 0}, {200, 200});  // x 300..500, y 200..400
    panel->gameObject()->AddComponent<RectMask2D>();
    Graphic* row = UiWorld::Box(panel->rectTransform(), "Row", {0, 0}, {400, 20});
    auto* group = row->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* hidden = UiWorld::Box(root, "Hidden", {0, 0}, {10, 10});
    hidden->SetEnabled(false);
    // Created before "MaskOnly" but given a higher sorting order, which is what puts "Dialog"
    // last.
    Canvas* popup = ui.MakeCanvas("Popup", 5);
    UiWorld::Box(popup->rectTransform(), "Dialog", {0, 0}, {100, 100});
    auto* maskGo = UiWorld::Rect(root, "MaskOnly", {0, 0}, {50, 50})->gameObject();
    maskGo->AddComponent<Image>();
    maskGo->AddComponent<Mask>()->SetShowMaskGraphic(false);

    auto items = UIDrawList::Build();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Panel", "Row", "Dialog"}));
    // A mask clips its children, not the graphic on its own object.
    EXPECT_FALSE(items[0].clip.has_value());
    ASSERT_TRUE(items[1].clip.has_value());
    EXPECT_EQ(*items[1].clip, Rect(300, 200, 200, 200));
    // Row is 400 wide around x 400, so it starts at 200. The corners stay unclipped; the clip
    // rectangle travels beside them.
    EXPECT_EQ(items[1].corners[0], Vector2(200, 290));
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    EXPECT_EQ(items[2].sortingOrder, 5);
}

}  // namespace
}  // namespace engine
