// A panel's show and hide tweens: slides of its inner box from beyond the canvas's edge,
// scales from and to nothing, and tweens that run while the game's time stands still.
#include "game/ui/anim/PanelAnim.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIPanel.h"
#include "game/ui/panels/MainScreen.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class PanelAnimTest : public testing::PrefsFixture {
protected:
    // The main screen with an inner 200 x 100 box and a PanelAnim of `fields`.
    UIPanel* ShowWith(const std::string& fields) {
        testing::MakeGui(world, {{"ui/screen/Main.json", R"({"objects": [{"id": "panel",
            "name": "MainScreen", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
               "sizeDelta": [0, 0]},
              {"type": "Canvas"}, {"type": "CanvasGroup"},
              {"type": "PanelAnim", "popup": {"ref": "box"}, "rootGraphic": {"ref": "panel"},
               "animInTime": 0.3, "animOutTime": 0.3, )" + fields +
                                                             R"(},
              {"type": "MainScreen", "root": {"ref": "panel"}, "openSound": "None",
               "closeSound": "None", "panelAnimator": {"ref": "panel"}}],
            "children": [{"id": "box", "name": "Box", "components": [
              {"type": "RectTransform", "sizeDelta": [200, 100]}]}]}]})"}});
        MainScreen::Show();
        panel = MainScreen::Instance();
        if (panel) box = panel->transform()->GetChild(0);
        return panel;
    }

    UIPanel* panel = nullptr;
    engine::Transform* box = nullptr;
};

TEST_F(PanelAnimTest, APopupSlidesInFromBeyondTheBottomEdgeToItsRest) {
    ASSERT_NE(ShowWith(R"("animIn": "FromBot", "animOut": "ToTop")"), nullptr);
    const float canvasHeight = panel->root->pixelRect().height;
    // Half its own height and half the canvas's below where it rests (at the centre).
    EXPECT_NEAR(box->localPosition().y, -(50 + canvasHeight / 2), 0.5f);
    world.Advance(0.4f);
    EXPECT_NEAR(box->localPosition().y, 0, 0.01f);
    panel->Close();
    world.Advance(0.15f);
    EXPECT_GT(box->localPosition().y, 10);  // leaving upwards
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    world.Advance(0.3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Shown again, it starts from the edge and its rest is where it was.
    MainScreen::Show();
    EXPECT_NEAR(box->localPosition().y, -(50 + canvasHeight / 2), 0.5f);
    world.Advance(0.4f);
    EXPECT_NEAR(box->localPosition().y, 0, 0.01f);
}

TEST_F(PanelAnimTest, ScalesGrowFromAndShrinkToNothingByDefault) {
    ASSERT_NE(ShowWith(R"("animIn": "FromScale", "animOut": "ToScale")"), nullptr);
    EXPECT_FLOAT_EQ(box->localScale().x, 0);
    world.Advance(0.4f);
    EXPECT_FLOAT_EQ(box->localScale().x, 1);
    EXPECT_FLOAT_EQ(box->localScale().y, 1);
    panel->Close();
    world.Advance(0.4f);
    EXPECT_FLOAT_EQ(box->localScale().x, 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(PanelAnimTest, UnscaledTweensRunWhileTheGameIsPaused) {
    ASSERT_NE(ShowWith(R"("animIn": "FadeAlpha", "animInFade": false, "unscaleTime": true)"),
              nullptr);
    engine::Time::SetTimeScale(0);
    world.Advance(0.4f);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(PanelAnimTest, WithoutAnOutAnimationClosingHidesAtOnce) {
    ASSERT_NE(ShowWith(R"("animIn": "FromLeft")"), nullptr);
    panel->Close();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
