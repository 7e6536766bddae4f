#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

namespace uicontenttest {

struct Shop : engine::Behaviour {
    int opened = 0;
    void Open() { ++opened; }
};
LUMORA_REGISTER_COMPONENT(Shop);
LUMORA_REGISTER_OPERATION(Shop, Open);

constexpr const char* kScene = R"({"objects": [
  {"id": "canvas", "name": "Canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "sortingOrder": 2},
     {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [400, 300]}],
   "children": [
     {"id": "button", "name": "ShopButton", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "sizeDelta": [80, 40], "anchoredPosition": [-10, 10]},
        {"type": "Image", "color": [1, 0.5, 0, 1]},
        {"type": "Button", "onClick": [{"target": "shop", "call": "Open"}]}],
      "children": [
        {"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "Shop", "fontSize": 18, "alignment": 4,
            "raycastTarget": false}]}]}]},
  {"id": "shop", "name": "Shop", "components": [{"type": "Shop"}]}]})";

TEST(UiContent, AuthoredCanvasAndButtonLoadAndClick) {
    engine::uitest::UiWorld ui({800, 600});
    ui.world.content().AddFile("scenes/Ui.json", kScene);
    auto loaded = ui.world.content().LoadObjects("scenes/Ui.json", ui.world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().path << ": " << loaded.errors.front().message;
    ui.world.StepFrames(1);

    auto* button = engine::GameObject::Find("Canvas/ShopButton");
    ASSERT_NE(button, nullptr);
    auto* rt = button->GetComponent<engine::RectTransform>();
    // Scaled 2x from 400 x 300: the 80 x 40 button sits 20 px in from the bottom-right corner.
    auto corners = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x, 780);
    EXPECT_FLOAT_EQ(corners[0].y, 20);
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 160);
    auto* label = button->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->text(), "Shop");
    EXPECT_EQ(label->alignment(), engine::TextAnchor::MiddleCenter);

    auto* shop = engine::GameObject::Find("Shop")->GetComponent<Shop>();
    ui.Tap({700, 60});  // over the label, which lets the press through to the button
    EXPECT_EQ(shop->opened, 1);

    // A copy keeps its layout and its wiring.
    auto* copy = engine::Instantiate(button, button->transform()->parent());
    auto* copyRt = copy->GetComponent<engine::RectTransform>();
    EXPECT_EQ(copyRt->sizeDelta(), engine::Vector2(80, 40));
    EXPECT_EQ(copyRt->anchoredPosition(), engine::Vector2(-10, 10));
    copy->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(shop->opened, 2);
}

// A title bar hanging from the top of the screen (its pivot on its top edge) with stretched
// children: one that says nothing of where it sits, one placed by its Transform, and a
// template copy that changes only its size.
constexpr const char* kTitleBar = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [
     {"name": "TitleBar", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 60], "anchoredPosition": [0, 0]}],
      "children": [
        {"name": "Title", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-32, 0]}]},
        {"name": "Placed", "position": [5, -7, 0], "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-32, 0]}]},
        {"template": "templates/Badge.json", "components": [
           {"type": "RectTransform", "sizeDelta": [-40, 0]}]}]}]}]})";

constexpr const char* kBadge = R"({"objects": [
  {"name": "Badge", "components": [
     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-32, 0],
      "anchoredPosition": [0, -10]}]}]})";

TEST(UiContent, AStretchedChildWithoutAnAnchoredPositionFillsATopPivotedParent) {
    engine::uitest::UiWorld ui({800, 600});
    ui.world.content().AddFile("scenes/Title.json", kTitleBar);
    ui.world.content().AddFile("templates/Badge.json", kBadge);
    auto loaded = ui.world.content().LoadObjects("scenes/Title.json", ui.world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    ui.world.StepFrames(1);

    // The default anchored position (0, 0): 16 px in from each side of the bar, top to bottom
    // of it; not half the bar's height above it, where its Transform's origin would put it.
    auto* title =
        engine::GameObject::Find("Canvas/TitleBar/Title")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(title->anchoredPosition(), engine::Vector2(0, 0));
    auto corners = title->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 16);
    EXPECT_FLOAT_EQ(corners[0].y, 540);
    EXPECT_FLOAT_EQ(corners[2].x, 784);
    EXPECT_FLOAT_EQ(corners[2].y, 600);

    // An authored position stays where it was put.
    auto* placed = engine::GameObject::Find("Canvas/TitleBar/Placed");
    EXPECT_EQ(placed->transform()->localPosition(), engine::Vector3(5, -7, 0));

    // A template copy keeps the template's anchored position under its override.
    auto* badge =
        engine::GameObject::Find("Canvas/TitleBar/Badge")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(badge->sizeDelta(), engine::Vector2(-40, 0));
    EXPECT_EQ(badge->anchoredPosition(), engine::Vector2(0, -10));
}

}  // namespace uicontenttest
