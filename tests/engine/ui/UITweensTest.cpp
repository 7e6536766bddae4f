/*
 * Runs the UI tweens on real components in a test world and checks values part way, at the end,
 * and after a tween is cut short. A tween only moves when frames are stepped, so each check
 * follows a chosen stretch of time.
 */
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using uitest::UiWorld;

TEST(UITweens, DriveUiValuesOverTime) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas()->rectTransform();
    auto* rt = UiWorld::Rect(root, "Bar", {0, 0}, {100, 20});
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetFillAmount(0);

    UITweens::Fade(group, 0, 1);
    UITweens::Fade(image, 0.5f, 1);
    UITweens::FillAmount(image, 1, 1).Easing(Ease::Linear);
    UITweens::AnchoredPosition(rt, {100, -50}, 1).Easing(Ease::Linear);
    UITweens::Height(rt, 60, 1).Easing(Ease::Linear);
    // 30 frames are half of the one-second tweens. The linear ones are then midway: height goes
    // from 20 to 60 and passes 40.
    ui.world.StepFrames(30, 1.0f / 60);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 2);
    EXPECT_NEAR(rt->rect().height, 40, 1);
    // 70 frames in all, past the end, so the targets must be met exactly and not overshot.
    ui.world.StepFrames(40, 1.0f / 60);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, -50));
    EXPECT_FLOAT_EQ(rt->rect().height, 60);
}

TEST(UITweens, KilledByTargetAndStoppedByDestruction) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas()->rectTransform();
    auto* rt = UiWorld::Rect(root, "Panel", {0, 0}, {100, 20});
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    UITweens::Fade(group, 0, 1);
    ui.world.StepFrames(6);
    EXPECT_TRUE(Tweens::IsTweening(group));
    EXPECT_EQ(Tweens::KillTweensOf(group), 1);
    float held = group->alpha();
    ui.world.StepFrames(60);
    EXPECT_FLOAT_EQ(group->alpha(), held);

    UITweens::SizeDelta(rt, {300, 300}, 1);
    // The size tween is still running when its target goes away; it must end by itself.
    Object::Destroy(rt->gameObject());
    ui.world.StepFrames(60);  // nothing writes to the destroyed rectangle
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
}  // namespace engine
