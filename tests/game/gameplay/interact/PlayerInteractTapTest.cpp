/*
 * Checks taps on the screen as a second way to use objects, beside the buttons. A tap is a press
 * and a release at practically the same point, beginning and ending on the same object, which must
 * be usable when the finger goes down. A tap on the focused object uses it at once; one on another
 * object first turns the view towards it. Taps raise no control action, unlike the interact
 * button. Each test runs a frame first, so that the gaze has settled before the finger goes down.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using interact_testing::FakeInteractable;
using interact_testing::InteractFixture;

class PlayerInteractTapTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
    Vector2 ScreenOf(const FakeInteractable* target) {
        // Projected with the camera as it stands now, so a point taken before the view turns no
        // longer matches afterwards. The third component is dropped, as input works in two
        // dimensions.
        const Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
        return {p.x, p.y};
    }
    // Finger down at `down`, up at `up`, in two frames.
    void Tap(Vector2 down, Vector2 up) {
        in.MouseMove(down);
        in.MouseButtonDown();
        Frame();
        in.MouseMove(up);
        in.MouseButtonUp();
        Frame();
    }
    void Tap(Vector2 at) { Tap(at, at); }
};

TEST_F(PlayerInteractTapTest, ATapOnTheFocusUsesItWithoutAControlAction) {
    FakeInteractable* radio = MakeFake("Radio", {0, 1.6f, 2});
    Frame();
    Tap(ScreenOf(radio));
    EXPECT_EQ(radio->interacts, 1);
    EXPECT_EQ(controlActions, 0);
}

TEST_F(PlayerInteractTapTest, DownAndUpInOneFrameIsATap) {
    FakeInteractable* radio = MakeFake("Radio", {0, 1.6f, 2});
    Frame();
    // The press and the release are both queued before one frame runs, so a tap must not depend on
    // seeing the finger down in an earlier frame.
    in.MouseMove(ScreenOf(radio));
    in.MouseButtonDown();
    in.MouseButtonUp();
    Frame();
    EXPECT_EQ(radio->interacts, 1);
}

TEST_F(PlayerInteractTapTest, AFingerThatMovedAHundredthOfAPixelIsNoTap) {
    FakeInteractable* radio = MakeFake("Radio", {0, 1.6f, 2});
    Frame();
    const Vector2 at = ScreenOf(radio);
    Tap(at, at + Vector2(0.01f, 0));
    EXPECT_EQ(radio->interacts, 0);
    // Half the distance is still accepted, so the limit lies between 0.005 and 0.01 pixels of
    // travel.
    Tap(at, at + Vector2(0.005f, 0));
    EXPECT_EQ(radio->interacts, 1);
}

TEST_F(PlayerInteractTapTest, ATapOnAnUnfocusedObjectTurnsTheViewThenUsesIt) {
    FakeInteractable* centre = MakeFake("Centre", {0, 1.6f, 2});
    FakeInteractable* side = MakeFake("Side", {1.2f, 1.6f, 2});
    Frame();
    ASSERT_EQ(data->FocusingItem(), centre);
    // If the turn happens at once, the object may be used within the tap's own frames, so the "not
    // yet" check applies only when the turn lasts.
    const bool turnTakesTime = LookAtTakesTime();
    Tap(ScreenOf(side));
    if (turnTakesTime) {
        EXPECT_EQ(side->interacts, 0) << "used before the turn ended";
    }
    // Half a second gives the turn time to end. The use then goes to the tapped object, not to the
    // one that was focused when the tap began.
    world.Advance(0.5f);
    EXPECT_EQ(side->interacts, 1);
    EXPECT_EQ(centre->interacts, 0);
    EXPECT_EQ(controlActions, 0);
}

TEST_F(PlayerInteractTapTest, ATapMustEndOnTheObjectItBeganOn) {
    FakeInteractable* left = MakeFake("Left", {-0.6f, 1.6f, 2});
    FakeInteractable* right = MakeFake("Right", {0.6f, 1.6f, 2});
    Frame();
    Tap(ScreenOf(left), ScreenOf(right));
    // Neither end of the slide may be used; the counts cannot be negative, so a sum of 0 covers
    // both.
    EXPECT_EQ(left->interacts + right->interacts, 0);
}

TEST_F(PlayerInteractTapTest, ATapThatBeganOnSomethingUnusableDoesNothing) {
    FakeInteractable* oven = MakeFake("Oven", {0, 1.6f, 2}, false);
    Frame();
    const Vector2 at = ScreenOf(oven);
    in.MouseMove(at);
    in.MouseButtonDown();
    Frame();
    oven->usable = true;  // usable by the time the finger lifts: still no tap
    // The verdict of the press holds until the release: becoming usable halfway does not turn this
    // into a tap.
    in.MouseButtonUp();
    Frame();
    EXPECT_EQ(oven->interacts, 0);
    Tap(at);  // a fresh tap works
    EXPECT_EQ(oven->interacts, 1);
}

TEST_F(PlayerInteractTapTest, TapsAreOffWhenTheConfigurationSaysSoButButtonsWork) {
    gameCfg->gameplayConfig->canTapObjectToInteract = false;
    FakeInteractable* radio = MakeFake("Radio", {0, 1.6f, 2});
    Frame();
    Tap(ScreenOf(radio));
    EXPECT_EQ(radio->interacts, 0);
    Press("<OnScreen>/interact");
    EXPECT_EQ(radio->interacts, 1);
}

TEST_F(PlayerInteractTapTest, ATapOnTheUiIsNotATapOnTheHouse) {
    FakeInteractable* radio = MakeFake("Radio", {0, 1.6f, 2});
    engine::EventSystem::GetOrCreate();
    auto* canvas = GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
    auto* button = engine::RectTransform::Create("Button", canvas->rectTransform());
    // The radio is straight ahead, so its screen point falls under this button, and the Graphic
    // added next gives the UI something to hit there. The tap must stop at it and not reach the
    // radio behind.
    button->SetSizeDelta({200, 200});
    button->gameObject()->AddComponent<engine::Graphic>();
    Frame();
    Tap(ScreenOf(radio));
    EXPECT_EQ(radio->interacts, 0);
}

TEST_F(PlayerInteractTapTest, ATouchScreenTapCountsAsOne) {
    FakeInteractable* radio = MakeFake("Radio", {0, 1.6f, 2});
    Frame();
    const Vector2 at = ScreenOf(radio);
    // Same shape as the mouse tap, down and up at one point in separate frames, but sent as touch
    // 0.
    in.TouchBegan(0, at);
    Frame();
    in.TouchEnded(0, at);
    Frame();
    EXPECT_EQ(radio->interacts, 1);
}

}  // namespace
}  // namespace game
