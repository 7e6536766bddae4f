// Utils' UI helpers on a small screen with a canvas and an event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

// Gives each test an 800 x 600 screen with one canvas. The world is a member, so it exists before
// the constructor body creates objects in it. The canvas update is forced so that the layout is
// ready without running a frame.
class UtilsUiTest : public ::testing::Test {
protected:
    UtilsUiTest() {
        engine::Screen::SetResolution(800, 600);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        root = canvas->rectTransform();
    }

    // Adds a child of the canvas with the given size and leaves its position at the default, which
    // is the middle of the screen; the pointer test relies on that.
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 size) {
        auto* rect = engine::RectTransform::Create(name, root);
        rect->SetSizeDelta(size);
        return rect;
    }

    engine::testing::TestWorld world;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* root = nullptr;
};

TEST_F(UtilsUiTest, ChangeTextCountsAndShowsTheTruncatedNumber) {
    auto* text = Rect("Coins", {100, 30})->gameObject()->AddComponent<engine::Text>();
    Utils::ChangeText(text, 1000, 12000, 1.0f, "x{0:n0}");
    // Thirty frames are half of the one-second count, so the final number must not show yet,
    // though the prefix from the format already does.
    world.StepFrames(30, 1.0f / 60.0f);
    EXPECT_NE(text->text(), "x12,000");
    EXPECT_EQ(text->text().rfind("x", 0), 0u);
    // That makes 61 frames, one more than a second needs, so rounding in the summed 1/60 steps
    // cannot leave the count short.
    world.StepFrames(31, 1.0f / 60.0f);
    EXPECT_EQ(text->text(), "x12,000");
}

TEST_F(UtilsUiTest, ChangeTextCountsLargeSumsExactlyAndIgnoresTheTimeScale) {
    auto* text = Rect("Money", {100, 30})->gameObject()->AddComponent<engine::Text>();
    engine::Time::SetTimeScale(0.0f);
    // Near two billion, neighbouring floats are 128 apart, so the final 7 survives only if the
    // count is not carried in a float. With the game clock stopped, finishing also requires
    // unscaled time. The format here is a bare N0, without the braces used for the coins.
    Utils::ChangeText(text, std::int64_t{2'000'000'000}, std::int64_t{2'000'000'007}, 0.5f, "N0");
    EXPECT_TRUE(engine::Tweens::defaultUnscaled());
    world.StepFrames(40, 1.0f / 60.0f);
    EXPECT_EQ(text->text(), "2,000,000,007");
}

TEST_F(UtilsUiTest, FloatCounterUsesItsFormat) {
    auto* text = Rect("Speed", {100, 30})->gameObject()->AddComponent<engine::Text>();
    Utils::ChangeText(text, 0.0f, 2.5f, 0.2f, "F1");
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_EQ(text->text(), "2.5");
}

TEST_F(UtilsUiTest, TweenOfADestroyedElementStopsQuietly) {
    auto* text = Rect("Gone", {100, 30})->gameObject()->AddComponent<engine::Text>();
    engine::Tween tween = Utils::ChangeText(text, 0, 10, 1.0f);
    world.StepFrames(5, 1.0f / 60.0f);
    engine::Object::Destroy(text->gameObject());
    // Runs past the tween's one-second length, so it would have written to the destroyed text if
    // it were still going.
    world.StepFrames(70, 1.0f / 60.0f);
    EXPECT_FALSE(tween.isPlaying());
    // A null text gives back a handle that is not alive, which callers can query like another
    // tween.
    EXPECT_EQ(Utils::ChangeText(nullptr, 0, 1, 1.0f).alive(), false);
}

TEST_F(UtilsUiTest, ImageFillAndWidth) {
    auto* rect = Rect("Bar", {100, 20});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    Utils::ChangeImageFill(image, 0.0f, 0.75f, 0.25f);
    // Runs alongside the fill on the same object. Only x of the size is animated, so the height of
    // 20 has to survive.
    Utils::ChangeImageWidth(rect, 240.0f, 0.25f);
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 240.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 20.0f);
}

TEST_F(UtilsUiTest, ToggleDisplayAtOnceOrFading) {
    auto* group = Rect("Panel", {200, 200})->gameObject()->AddComponent<engine::CanvasGroup>();
    // The switches after the group are: show, hard, fade. Without a fade the 0.3 s duration has no
    // effect and the group is hidden before the call returns.
    Utils::ToggleDisplay(group, false, true, false, 0.3f, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());

    bool shown = false;
    Utils::ToggleDisplay(group, true, true, true, 0.2f, 0.1f, [&shown] { shown = true; });
    // A hard show blocks touches at once, while alpha still waits for the delay and the fade.
    EXPECT_TRUE(group->blocksRaycasts());
    world.StepFrames(6, 1.0f / 60.0f);  // still in the delay
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(shown);
    // The total is now 26 frames, about 0.43 s, past the 0.1 s delay plus the 0.2 s fade. The
    // callback must have run by then.
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(shown);

    Utils::ToggleDisplay(group, false, false, false, 0, 0);
    EXPECT_TRUE(group->blocksRaycasts());  // not hard: touches are left as they were
}

TEST_F(UtilsUiTest, SnapToItemAtIndexScrollsWithinTheContent) {
    auto* content = Rect("Steps", {200, 300});
    Utils::SnapToItemAtIndex(content, 3, 28, 8, 5, 116, 0.2f, 0.0f, true);
    // Items are 28 + 5 = 33 apart, so index 3 gives 99 + 8 - 5 = 102, below the scroll limit of
    // 300 - 116 = 184.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 33.0f * 3 + 8 - 5);

    Utils::SnapToItemAtIndex(content, 9, 28, 8, 5, 116, 0.2f, 0.0f, true);
    // Index 9 would give 297 + 8 - 5 = 300 and is held at 184.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.0f - 116.0f);  // not past the end

    Utils::SnapToItemAtIndex(content, 0, 28, 8, 5, 116, 0.2f, 0.1f, false);
    world.StepFrames(30, 1.0f / 60.0f);
    // The first item rests at the leading 8 alone, with no 5 taken off. This call is animated: 30
    // frames cover the 0.1 s delay and the 0.2 s move.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 8.0f);

    auto* shortList = Rect("Short", {200, 100});
    Utils::SnapToItemAtIndex(shortList, 2, 28, 8, 5, 116, 0.2f, 0.0f, true);
    EXPECT_FLOAT_EQ(shortList->anchoredPosition().y, 0.0f);  // fits: no scrolling
}

TEST_F(UtilsUiTest, EdgesSetOffsets) {
    auto* rect = Rect("Banner", {0, 0});
    // With anchors stretched over the parent, the offsets are margins from its edges. Right and
    // top margins point inwards, so 20 and 30 are stored as negative offsets. Each setter must
    // leave the other three edges alone.
    rect->SetAnchors({0, 0}, {1, 1});
    Utils::SetLeft(rect, 10);
    Utils::SetRight(rect, 20);
    Utils::SetTop(rect, 30);
    Utils::SetBottom(rect, 40);
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(10, 40));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(-20, -30));
}

struct ScaleCase {
    engine::CanvasScaler::ScreenMatchMode mode;
    float match;
    float factor;
};

class CanvasScaleFactorTest : public ::testing::TestWithParam<ScaleCase> {};

// Reference 1080 x 1920 on a 540 x 1280 screen: width ratio 2, height ratio 1.5.
TEST_P(CanvasScaleFactorTest, TurnsScreenPixelsIntoCanvasUnits) {
    engine::testing::TestWorld world;
    engine::Screen::SetResolution(540, 1280);
    auto* scaler = engine::GameObject::Create("Root")->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(GetParam().mode);
    scaler->SetMatchWidthOrHeight(GetParam().match);
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleFactor(scaler), GetParam().factor);
}

using Mode = engine::CanvasScaler::ScreenMatchMode;
INSTANTIATE_TEST_SUITE_P(Table, CanvasScaleFactorTest,
                         ::testing::Values(ScaleCase{Mode::MatchWidthOrHeight, 0.0f, 2.0f},
                                           ScaleCase{Mode::MatchWidthOrHeight, 1.0f, 1.5f},
                                           ScaleCase{Mode::MatchWidthOrHeight, 0.5f, 1.75f},
                                           ScaleCase{Mode::MatchWidthOrHeight, 3.0f, 1.5f},
                                           ScaleCase{Mode::Expand, 0.0f, 2.0f},
                                           ScaleCase{Mode::Shrink, 0.0f, 1.5f}));

TEST_F(UtilsUiTest, NoScalerScalesByOne) {
    // A factor of 1 leaves pixel values unchanged when multiplied, so callers need no special case
    // for a missing scaler.
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleFactor(nullptr), 1.0f);
}

TEST_F(UtilsUiTest, ElementUnderThePointerCountsUnlessItIgnoresRaycasts) {
    EXPECT_FALSE(Utils::HasElementAtMousePos());  // no event system yet
    engine::EventSystem::GetOrCreate();
    auto* box = Rect("Button", {100, 100})->gameObject()->AddComponent<engine::Graphic>();
    engine::InputInjector input;
    input.MouseMove({400, 300});
    // The injected move is given a frame to reach the input state before the query.
    world.StepFrames(1);
    EXPECT_TRUE(Utils::HasElementAtMousePos());

    // The layer gets its name before the box is moved onto it, so that it can be recognised by
    // name. No frame is stepped: the query sees the new layer directly.
    world.SetLayerName(2, "Ignore Raycast");
    box->gameObject()->SetLayer(2);
    EXPECT_FALSE(Utils::HasElementAtMousePos());

    // Back on a normal layer, so the last result can only come from the position: the box spans
    // 350 to 450 by 250 to 350, far from (10, 10).
    box->gameObject()->SetLayer(0);
    input.MouseMove({10, 10});
    world.StepFrames(1);
    EXPECT_FALSE(Utils::HasElementAtMousePos());
}

TEST_F(UtilsUiTest, KillTweenOnlyKillsALiveUnfinishedTween) {
    auto* rect = Rect("Bar", {100, 20});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    engine::Tween tween = Utils::ChangeImageFill(image, 0.0f, 1.0f, 1.0f);
    Utils::KillTween(tween);
    EXPECT_FALSE(tween.alive());
    Utils::KillTween(tween);  // again: nothing to do
    engine::Tween none;
    // A default-made handle refers to no tween and is accepted like the one already killed.
    Utils::KillTween(none);
}

}  // namespace
}  // namespace game
